#include "lcl/ApplicationFonts.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <string>

#include "rtl/Folders.h"

namespace lcl {

void AddApplicationFonts() {
    const std::string program = rtl::ProgramFile();
    if (program.empty()) return;
    gchar* beside = g_path_get_dirname(program.c_str());
    const std::string folder = std::string(beside) + "/fonts";
    g_free(beside);
    if (rtl::DirectoryExists(folder))
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str()));
}

}  // namespace lcl
