/*
 * Adds the "fonts" folder beside the program file to fontconfig's current configuration, when the
 * program file is known and the folder exists.
 */
#include "lcl/ApplicationFonts.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "lcl/Owners.h"
#include "rtl/Folders.h"

namespace lcl {

void AddApplicationFonts() {
    const std::string program = rtl::ProgramFile();
    if (program.empty()) return;
    const std::string folder = owned::Take(g_path_get_dirname(program.c_str())) + "/fonts";
    if (rtl::DirectoryExists(folder))
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str()));
}

}  // namespace lcl
