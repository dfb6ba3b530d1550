#pragma once
#include "lcl/Control.h"

namespace lcl {

// A push button showing its caption (no picture).
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    ~TButton() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Presses the button as a click would.
    void Click();

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    GtkButton* button_;
    GtkWidget* label_;
    std::string caption_;
    std::unique_ptr<SignalConnections> signals_;
};

// The layouts' bitmap buttons carry no bitmap here: they are buttons.
class TBitBtn : public TButton {
public:
    using TButton::TButton;
};

}  // namespace lcl
