#pragma once
#include <string>

namespace lcl {

// GTK shows only valid UTF-8: a copy with every invalid byte replaced.
std::string DisplayText(const std::string& bytes);

// Line breaks given as CR, as the game writes them, for GTK's labels.
std::string CrToLf(std::string text);

}  // namespace lcl
