#pragma once
#include <memory>
#include <string>

#include "lcl/Component.h"
#include "lcl/Handles.h"

namespace lcl {

class SignalConnections;
class TMenuItem;

// The window's menu bar.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    GtkWidget* Bar() const { return bar_.get(); }
    // Appends the item to the bar.
    void Add(TMenuItem* item);

private:
    owned::Widget bar_;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    GtkWidget* Item() const { return item_.get(); }
    // Chooses the item as a click would.
    void Click();
    // Appends the item to this item's submenu.
    void Add(TMenuItem* item);

    // The item was chosen: clicked, from the keyboard, or by Click.
    TNotifyEvent OnClick;

private:
    GtkWidget* submenu();

    owned::Widget item_;
    GtkWidget* submenu_ = nullptr;
    std::string caption_;
    std::unique_ptr<SignalConnections> signals_;
};

}  // namespace lcl
