#include "lcl/Text.h"

#include <algorithm>

#include "lcl/Owners.h"

namespace lcl {

std::string DisplayText(const std::string& bytes) {
    if (g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr)) return bytes;
    return owned::Take(g_utf8_make_valid(bytes.data(), gssize(bytes.size())));
}

std::string CrToLf(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace lcl
