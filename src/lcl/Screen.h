#pragma once
#include <string>
#include <vector>

namespace lcl {

namespace Screen {
int Width();
// The X server's font families, "family [foundry]", without repeats, sorted.
std::vector<std::string> Fonts();
}  // namespace Screen

}  // namespace lcl
