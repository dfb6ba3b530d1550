#pragma once
#include <string>
#include <string_view>

namespace Unit1 {

// Whether a folder's path followed by the name and then the suffix names an
// entry of that folder itself: a name holding no "/", whose whole with the
// suffix is neither empty, "." nor "..". The pupil register, the recording
// and the loading of the parameters ask it before a name enters a path.
bool nommeUnFichier(const std::string& nom, std::string_view suffixe = {});

}  // namespace Unit1
