#include "lcl/Text.h"

#include <algorithm>

#include <glib.h>

#include "lcl/private/Owners.h"

namespace lcl {

std::string DisplayText(std::string_view bytes) {
    if (g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr)) return std::string(bytes);
    return owned::Take(g_utf8_make_valid(bytes.data(), gssize(bytes.size())));
}

std::string_view ShownLine(std::string_view line, std::string& copy) {
    if (line.size() <= mostShownCharacters &&
        g_utf8_validate(line.data(), gssize(line.size()), nullptr))
        return line;
    // A character takes at most four bytes, and a byte that is none is
    // shown as one: these bytes hold every character shown and one more.
    copy = DisplayText(line.substr(0, 4 * (mostShownCharacters + 1)));
    if (g_utf8_strlen(copy.data(), gssize(copy.size())) > glong(mostShownCharacters)) {
        copy.resize(size_t(g_utf8_offset_to_pointer(copy.data(), mostShownCharacters) - copy.data()));
        copy += "…";
    }
    return copy;
}

std::string CrToLf(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace lcl
