#pragma once

namespace lcl {

// The fonts that the layouts name and the system may lack come with the
// program, in a folder "fonts" beside its file. They are given to fontconfig
// for this program alone, before GTK starts; the system's configuration is
// left as it is. Without the folder the system's fonts stand in.
void AddApplicationFonts();

}  // namespace lcl
