#include "Unit1/FontName.h"

namespace Unit1 {

// Both bytes of " [" are ASCII, so the cut never splits a UTF-8 character.
std::string nomPolice(const std::string& s) { return s.substr(0, s.find(" [")); }

}  // namespace Unit1
