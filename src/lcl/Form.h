#pragma once
#include <map>
#include <string>

#include "lcl/Control.h"

namespace lcl {

class TMainMenu;

enum class TBorderStyle { bsSizeable, bsNone };

// A top-level window. A form is made empty, then filled from the layout
// registered under its class name, and only then runs its OnCreate.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // The window class's name, under which its layout is registered.
    virtual std::string ClassName() const = 0;
    // The handlers a layout may bind, by name.
    virtual std::map<std::string, THandler> Handlers();
    // Stores a component of the layout in the member of that name; false
    // when the window class declares no such member of that class.
    virtual bool BindField(const std::string& name, TComponent* component);

    // Builds the components from the layout, then runs OnCreate.
    void Create();

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetBorderStyle(TBorderStyle style);
    void SetScreenCenter(bool centred) { screenCenter_ = centred; }
    void SetMenu(TMainMenu* menu);
    GtkWindow* Window() const;

    // The window manager's close: OnClose runs, and the window goes
    // unless the handler raised an error or asked for caNone.
    void Close();

    // The control that holds the keyboard focus, or held it last: a control
    // hidden with the focus keeps being the active one until another takes
    // it; a control destroyed is none.
    TWinControl* ActiveControl() const { return activeAlive_.expired() ? nullptr : active_; }

    // Once, when Create has built the components of the layout.
    TNotifyEvent OnCreate;
    // The window manager asked to close the window (see Close).
    TCloseEvent OnClose;

protected:
    void BoundsChanged() override;
    void VisibleChanged() override;

private:
    // Exit events: the focus moved from one control to another of this
    // window; a control destroyed meanwhile hears of none.
    void focusEntered(TWinControl* control);
    // What the window's signals call.
    struct Callbacks;

    GtkWidget* box_;
    std::string caption_;
    bool screenCenter_ = false;
    bool shownOnce_ = false;
    TWinControl* active_ = nullptr;
    std::weak_ptr<void> activeAlive_;
    std::unique_ptr<SignalConnections> signals_;
};

}  // namespace lcl
