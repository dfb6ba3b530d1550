/*
 * Registers the bundle, both windows' layouts and the icon on the first call only, because the
 * static's initialiser runs once.
 */
#include "Startup.h"

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "bundle.h"
#include "lcl/Resources.h"

void RegisterResources() {
    static const bool registered = [] {
        suites_register_resource();
        Unit1::TForm1::RegisterLayout();
        Unit2::TForm2::RegisterLayout();
        lcl::RegisterResource("MAINICON", "ICO", "/suites/pictures/suites.ico");
        return true;
    }();
    (void)registered;
}
