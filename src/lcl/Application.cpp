/*
 * Holds the single application object. It starts GTK with the fonts and the default icon, then
 * shows the main form and runs the GTK main loop until Terminate quits it.
 */
#include "lcl/Application.h"

#include <gtk/gtk.h>

#include "lcl/Text.h"
#include "lcl/private/ApplicationFonts.h"
#include "lcl/private/Owners.h"
#include "lcl/private/Pictures.h"
#include "lcl/private/Style.h"
#include "rtl/Folders.h"

namespace lcl {

namespace {

// Gives the program file's base name without its last extension. A leading dot is kept, so ".app"
// stays whole, and an unknown program file gives an empty name.
std::string programName() {
    const std::string path = rtl::ProgramFile();
    if (path.empty()) return "";
    std::string name = owned::Take(g_path_get_basename(path.c_str()));
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

TApplication* Application = new TApplication();

TApplication::TApplication() : TComponent(nullptr), title_(programName()) {}

void TApplication::Initialize() {
    StartFontSetup();
    gtk_init(nullptr, nullptr);
    style::ShareFontsWithMetrics();
    if (const owned::Object<GdkPixbuf> icon{LoadPixbuf("MAINICON", "ICO")})
        gtk_window_set_default_icon(icon.get());
    AddApplicationFonts();
}

// A Terminate before Run makes Run return without showing anything; running_ tells Terminate
// whether there is a loop to quit.
void TApplication::Run() {
    if (terminated_) return;
    if (showMainForm_) showMainForm_();
    running_ = true;
    gtk_main();
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_) gtk_main_quit();
}

std::string DisplayTitle(const std::string& caption) { return DisplayText(caption); }

}  // namespace lcl
