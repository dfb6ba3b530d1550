#pragma once
#include <string>

namespace Unit1 {

// The family named by a font-list entry "family [qualifier]": the text
// before the first " [", or the whole text when there is none.
std::string nomPolice(const std::string& s);

}  // namespace Unit1
