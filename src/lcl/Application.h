#pragma once
#include <functional>
#include <string>

#include "lcl/Component.h"

namespace lcl {

class TForm;

class TApplication : public TComponent {
public:
    TApplication();

    // Starts GTK; the icon registered as ("MAINICON", "ICO") becomes every
    // window's icon.
    void Initialize();
    // Makes the form and stores it in ref before its layout is loaded, so
    // that its creation handler already reaches it through ref. The first
    // form made is the main form.
    template <class T>
    void CreateForm(T*& ref) {
        T* form = new T(this);
        ref = form;
        if (!mainForm_) {
            mainForm_ = form;
            showMainForm_ = [form] { form->Show(); };
        }
        form->Create();
    }
    // Shows the main form and runs the event loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }
    // A destroyed main form leaves the place to the next form created.
    void FormDestroyed(TForm* form) {
        if (form != mainForm_) return;
        mainForm_ = nullptr;
        showMainForm_ = nullptr;
    }
    // The program file's name without folder and extension.
    const std::string& Title() const { return title_; }

private:
    TForm* mainForm_ = nullptr;
    // The forms are built on this class: it shows the main form through what
    // CreateForm gave it.
    std::function<void()> showMainForm_;
    std::string title_;
    bool terminated_ = false;
    bool running_ = false;
};

extern TApplication* Application;

// A window title shown by GTK: valid UTF-8.
std::string DisplayTitle(const std::string& caption);

}  // namespace lcl
