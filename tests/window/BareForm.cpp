/*
 * Widget-test fixture: each test gets a fresh, shown TBareForm owned by the application. Message
 * and error texts are collected into the fixture's vectors until TearDown removes the sinks.
 */
#include "BareForm.h"

#include <algorithm>

#include "Harness.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"

namespace harness {

bool TBareForm::BindField(const std::string& name, lcl::TComponent* component) {
    fields[name] = component;
    return true;
}

void BareForm::SetUp() {
    // The static's initializer runs once per process, so Application is initialized before the
    // first test only.
    static const bool started = [] {
        lcl::Application->Initialize();
        return true;
    }();
    (void)started;
    lcl::SetMessageSink([this](const std::string& m) { messages_.push_back(m); });
    lcl::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    form_ = new TBareForm(lcl::Application);
    form_->SetBounds(40, 40, 720, 400);
    form_->Show();
    Pump(50);
}

void BareForm::TearDown() {
    delete form_;
    Pump();
    lcl::SetMessageSink(nullptr);
    lcl::SetErrorSink(nullptr);
}

lcl::TComboBox* BareForm::placeBox(lcl::TComboBoxStyle style,
                                  const std::vector<std::string>& items, int left, int top) {
    auto* box = new lcl::TComboBox(form_);
    box->SetStyle(style);
    box->SetItems(items);
    box->SetBounds(left, top, 160, 34);
    box->SetParent(form_);
    settle();
    return box;
}

void BareForm::settle() { Pump(); }

bool BareForm::owned(const lcl::TComponent* component) const {
    const auto& all = form_->Components();
    // A linear search over the form's components, so a freed component, no longer listed, gives
    // false.
    return std::find(all.begin(), all.end(), component) != all.end();
}

}  // namespace harness
