#include "lcl/Application.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <climits>

#include "lcl/Form.h"
#include "lcl/Resources.h"
#include "lcl/Text.h"

namespace lcl {

namespace {

std::string programName() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    gchar* base = g_path_get_basename(std::string(path, size_t(n)).c_str());
    std::string name(base);
    g_free(base);
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

TApplication* Application = new TApplication();

TApplication::TApplication() : TComponent(nullptr), title_(programName()) {}

void TApplication::Initialize() {
    gtk_init(nullptr, nullptr);
    if (GdkPixbuf* icon = LoadPixbuf("MAINICON", "ICO")) {
        gtk_window_set_default_icon(icon);
        g_object_unref(icon);
    }
}

void TApplication::Run() {
    if (terminated_) return;
    if (mainForm_) mainForm_->Show();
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
