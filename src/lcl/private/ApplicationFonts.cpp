#include "lcl/private/ApplicationFonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <string>

#include "lcl/private/Owners.h"
#include "rtl/Folders.h"

namespace lcl {

void StartFontSetup() { pango_cairo_font_map_get_default(); }

void AddApplicationFonts() {
    const std::string program = rtl::ProgramFile();
    if (program.empty()) return;
    const std::string folder = owned::Take(g_path_get_dirname(program.c_str())) + "/fonts";
    if (!rtl::DirectoryExists(folder)) return;
    // Waits for the setup that StartFontSetup began: the fonts go into it,
    // and pango forgets the list of fonts it took from it.
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoFcFontMap* fcFontMap = PANGO_IS_FC_FONT_MAP(fontMap) ? PANGO_FC_FONT_MAP(fontMap) : nullptr;
    FcConfig* config = fcFontMap ? pango_fc_font_map_get_config(fcFontMap) : nullptr;
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    if (fcFontMap) pango_fc_font_map_config_changed(fcFontMap);
}

}  // namespace lcl
