#pragma once
// A window of the widget layer alone, made empty by the test itself, as
// toolkits test each widget on a frame of its own: no layout, nothing of the
// game, so that no change to the game's window reaches these tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lcl/ComboBox.h"
#include "lcl/Form.h"

namespace harness {

// A window class with no layout of its own. A test may still fill it from
// a layout's text: it binds the handlers named in handlers, and keeps every
// component of the layout in fields.
class TBareForm : public lcl::TForm {
public:
    using TForm::TForm;
    std::string ClassName() const override { return "TBareForm"; }
    std::map<std::string, lcl::THandler> Handlers() override { return handlers; }
    bool BindField(const std::string& name, lcl::TComponent* component) override;

    std::map<std::string, lcl::THandler> handlers;
    std::map<std::string, lcl::TComponent*> fields;
};

// The bare window, shown, for each test; the boxes' texts are captured.
class BareForm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TBareForm& form() { return *form_; }
    // A control of the window's client area, shown there.
    template <class T>
    T* place(int left = 20, int top = 40, int width = 160, int height = 34) {
        auto* control = new T(form_);
        control->SetBounds(left, top, width, height);
        control->SetParent(form_);
        settle();
        return control;
    }
    // A box of the given style holding the items, placed as place does.
    lcl::TComboBox* placeBox(lcl::TComboBoxStyle style, const std::vector<std::string>& items,
                             int left = 20, int top = 40);
    // Whether the window still owns the component (a freed one it does not).
    bool owned(const lcl::TComponent* component) const;

    std::vector<std::string> messages_;
    std::vector<std::string> errors_;

private:
    // Lets the window show what has changed.
    static void settle();

    TBareForm* form_ = nullptr;
};

}  // namespace harness
