#include "lcl/Screen.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <set>
#include <sstream>

namespace lcl::Screen {

int Width() { return gdk_screen_get_width(gdk_screen_get_default()); }

namespace {

// "-foundry-family-weight-..." gives "family [foundry]"; aliases without
// the XLFD form are left out.
bool familyOf(const std::string& xlfd, std::string& entry) {
    if (xlfd.empty() || xlfd[0] != '-') return false;
    std::istringstream fields(xlfd.substr(1));
    std::string foundry, family;
    if (!std::getline(fields, foundry, '-') || !std::getline(fields, family, '-')) return false;
    if (family.empty()) return false;
    entry = family + " [" + foundry + "]";
    return true;
}

}  // namespace

std::vector<std::string> Fonts() {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    int count = 0;
    char** names = XListFonts(display, "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", 32767, &count);
    std::set<std::string> families;
    for (int i = 0; i < count; ++i)
        if (std::string entry; familyOf(names[i], entry)) families.insert(entry);
    if (names) XFreeFontNames(names);
    return {families.begin(), families.end()};
}

}  // namespace lcl::Screen
