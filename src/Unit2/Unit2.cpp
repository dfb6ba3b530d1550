#include "Unit2/Unit2.h"

#include "bundle.h"
#include "lcl/Resources.h"

namespace Unit2 {

namespace {
const bool layoutRegistered = [] {
    RegisterBundle();
    lcl::RegisterResource("TForm2", "FORMDATA", "/suites/layouts/TForm2.layout");
    return true;
}();
}  // namespace

TForm2* Form2 = nullptr;

TForm2::TForm2(lcl::TComponent* owner) : TForm(owner) { (void)layoutRegistered; }

}  // namespace Unit2
