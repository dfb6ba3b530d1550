// The ways the program ends; each test runs in a process of its own.
#include <gdk/gdkkeysyms.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Files.h"
#include "Harness.h"
#include "PupilFiles.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Exceptions.h"

using harness::GameWindow;

// The end panel's "Quitter" with everything in place for a recording: a
// pupil chosen, whose file and parameters are loaded, a scored game not yet
// recorded and parameters changed in memory. Not a byte of the pupil's files
// changes.
TEST_F(GameWindow, QuitterOnTheEndPanelEndsAtOnceAndWritesNothing) {
    const std::string history =
        "Ton niveau :\n3\nTes résultats :\n4-3-12 -> Niveau 2 (C) 0 à 99 : 8 point(s).\n";
    WriteBytes(pupilfiles::eleves + "Alice", history);
    WriteBytes(pupilfiles::param + "Alice.param", "non\n1\nC\n1\n5\n60\n0\n99\noui\n");
    choosePupil("Alice");
    const auto before = pupilfiles::Tree();
    Unit1::score = 7;
    Unit1::temps = 100;
    Unit1::dejaEnregistre = 0;
    Unit1::parametres = {"oui", "1", "D", "4", "8", "70", "10", "500", "non"};
    form().Entree->Hide();
    form().Fini->Show();

    form().BitBtn4->Click();
    EXPECT_TRUE(lcl::Application->Terminated());
    EXPECT_EQ(ReadBytes(pupilfiles::eleves + "Alice"), history);
    EXPECT_EQ(pupilfiles::Tree(), before);
    EXPECT_EQ(messages_, std::vector<std::string>{});
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

namespace {

// A handler fails and its error box opens; the test has arranged the input
// that leaves it. A box that this input leaves open is closed after fifteen
// seconds, going on, and fails the test.
void failIntoTheErrorBox() {
    lcl::SetErrorSink(nullptr);
    bool leftOpen = false;
    const guint fallback = g_timeout_add(15000, [](gpointer left) -> gboolean {
        *static_cast<bool*>(left) = true;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next)
            if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
                gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_NONE);
        g_list_free(windows);
        return FALSE;
    }, &leftOpen);
    lcl::RunHandler([] { throw rtl::EInOutError("Cannot write \"./Eleves/KOLVAN/Lina\": Disk full"); });
    if (!leftOpen) g_source_remove(fallback);
    EXPECT_FALSE(leftOpen) << "the input did not close the box";
}

}  // namespace

// A reflex Return, as any other key a pupil may press when a box pops up,
// goes on: the game keeps what a later recording may still save.
TEST_F(GameWindow, KeysAndClosingTheErrorBoxGoOn) {
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"Return", [] { harness::PressKeysInNextBox({GDK_Return}, 300); }},
        {"keypad Enter", [] { harness::PressKeysInNextBox({GDK_KP_Enter}, 300); }},
        {"space, which presses the focused button", [] { harness::PressKeysInNextBox({GDK_space}, 300); }},
        {"Escape", [] { harness::PressKeysInNextBox({GDK_Escape}, 300); }},
        {"Tab twice, back to OK, and Return",
         [] { harness::PressKeysInNextBox({GDK_Tab, GDK_Tab, GDK_Return}, 300); }},
        {"a click on OK", [] { harness::ClickInNextBox(GTK_RESPONSE_OK, 300); }},
        {"the window manager's close", [] { harness::CloseNextBox(300); }},
    };
    for (const auto& [name, input] : ways) {
        input();
        failIntoTheErrorBox();
        EXPECT_FALSE(lcl::Application->Terminated()) << name;
        harness::Pump();
    }
}

TEST_F(GameWindow, CancelInTheErrorBoxEndsTheProgram) {
    harness::ClickInNextBox(GTK_RESPONSE_CANCEL, 300);
    failIntoTheErrorBox();
    EXPECT_TRUE(lcl::Application->Terminated());
}

TEST_F(GameWindow, TabToCancelAndReturnEndsTheProgram) {
    harness::PressKeysInNextBox({GDK_Tab, GDK_Return}, 300);
    failIntoTheErrorBox();
    EXPECT_TRUE(lcl::Application->Terminated());
}

namespace {

// The window as its layout binds it, with the handler that the layout names
// for its close event observed on its way to the window's own.
class ObservedClose : public Unit1::TForm1 {
public:
    explicit ObservedClose(lcl::TComponent* owner) : TForm1(owner) { Unit1::Form1 = this; }
    std::map<std::string, lcl::THandler> Handlers() override {
        auto handlers = TForm1::Handlers();
        auto& formClose = std::get<lcl::TCloseEvent>(handlers.at("FormClose"));
        formClose = [this, own = formClose](lcl::TObject* sender, lcl::TCloseAction& action) {
            ++closes;
            own(sender, action);
        };
        return handlers;
    }
    int closes = 0;
};

class ClosingWindow : public GameWindow {
protected:
    void CreateWindow() override { lcl::Application->CreateForm(observed_); }
    ObservedClose* observed_ = nullptr;
};

}  // namespace

TEST_F(ClosingWindow, WindowManagerCloseEndsAfterTheCloseHandler) {
    ASSERT_EQ(&form(), observed_);
    harness::CloseByWindowManager(form());
    EXPECT_EQ(observed_->closes, 1) << "FormClose, as the layout binds it";
    EXPECT_TRUE(lcl::Application->Terminated());
}
