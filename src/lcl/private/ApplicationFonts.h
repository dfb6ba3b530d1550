#pragma once

namespace lcl {

// Fontconfig reads the system's font setup in a thread of pango's while
// GTK starts in this one.
void StartFontSetup();

// The fonts that the layouts name and the system may lack come with the
// program, in a folder "fonts" beside its file. They are given to fontconfig
// for this program alone, once it has read the system's setup and before any
// text is laid out; the system's configuration is left as it is. Without the
// folder the system's fonts stand in.
void AddApplicationFonts();

}  // namespace lcl
