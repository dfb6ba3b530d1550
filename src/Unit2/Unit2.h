#pragma once
// The second window: empty, disabled, never shown.
#include "lcl/Form.h"

namespace Unit2 {

class TForm2 : public lcl::TForm {
public:
    explicit TForm2(lcl::TComponent* owner);
    std::string ClassName() const override { return "TForm2"; }

    // Registers the window's layout, once, before any window is made.
    static void RegisterLayout();
};

extern TForm2* Form2;

}  // namespace Unit2
