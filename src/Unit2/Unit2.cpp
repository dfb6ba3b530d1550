/*
 * Defines the second form's constructor, its global pointer and its layout registration.
 */
#include "Unit2/Unit2.h"

#include "lcl/Resources.h"

namespace Unit2 {

TForm2* Form2 = nullptr;

TForm2::TForm2(lcl::TComponent* owner) : TForm(owner) {}

void TForm2::RegisterLayout() {
    lcl::RegisterResource("TForm2", "FORMDATA", "/suites/layouts/TForm2.layout");
}

}  // namespace Unit2
