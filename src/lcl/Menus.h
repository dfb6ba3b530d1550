#pragma once
#include <gtk/gtk.h>

#include "lcl/Component.h"

namespace lcl {

// The window's menu bar; its items name it as their parent.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;
    GtkWidget* Bar() const { return bar_; }

private:
    GtkWidget* bar_;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    GtkWidget* Item() const { return item_; }
    // Chooses the item as a click would.
    void Click();

    bool SetParentComponent(TComponent* parent) override;
    bool SetProperty(const std::string& key, const std::string& value) override;
    bool BindEvent(const std::string& event, const THandler& handler) override;

    TNotifyEvent OnClick;

private:
    GtkWidget* submenu();

    GtkWidget* item_;
    GtkWidget* submenu_ = nullptr;
    std::string caption_;
};

}  // namespace lcl
