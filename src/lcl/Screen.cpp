/*
 * Reports the default screen's width and lists the X server's font families: XListFonts returns
 * full font names, familyOf turns each into "family [foundry]", and a std::set drops repeats and
 * sorts them.
 */
#include "lcl/Screen.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <set>
#include <string_view>

namespace lcl::Screen {

int Width() { return gdk_screen_get_width(gdk_screen_get_default()); }

namespace {

// "-foundry-family-weight-..." gives "family [foundry]"; aliases without
// the XLFD form are left out.
bool familyOf(std::string_view xlfd, std::string& entry) {
    if (!xlfd.starts_with('-')) return false;
    const size_t foundryEnd = xlfd.find('-', 1);
    if (foundryEnd == std::string_view::npos) return false;
    const size_t familyEnd = xlfd.find('-', foundryEnd + 1);
    const std::string_view foundry = xlfd.substr(1, foundryEnd - 1);
    const std::string_view family = xlfd.substr(foundryEnd + 1, familyEnd - foundryEnd - 1);
    if (family.empty()) return false;
    // Example: "-adobe-helvetica-bold-..." gives "helvetica [adobe]"; entry is reused so its
    // buffer lasts across names.
    entry.assign(family).append(" [").append(foundry).append("]");
    return true;
}

}  // namespace

std::vector<std::string> Fonts() {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    int count = 0;
    // The pattern has the XLFD's fourteen fields; at most 32767 names are returned.
    char** names = XListFonts(display, "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", 32767, &count);
    std::set<std::string> families;
    std::string entry;
    for (int i = 0; i < count; ++i)
        if (familyOf(names[i], entry)) families.insert(entry);
    if (names) XFreeFontNames(names);
    return {families.begin(), families.end()};
}

}  // namespace lcl::Screen
