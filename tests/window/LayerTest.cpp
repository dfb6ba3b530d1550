// What the game relies on in its widgets: change, exit and close events,
// timers, and the two message boxes shown for real.
#include <gdk/gdkkeysyms.h>

#include "Harness.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Exceptions.h"

using namespace Unit1;
using harness::GameWindow;

TEST_F(GameWindow, ChangeComesOnlyWhenTheTextChanges) {
    int changes = 0;
    lcl::TEdit& e = *form().Edit3;
    e.OnChange = [&](lcl::TObject*) { ++changes; };
    e.SetText("1");
    EXPECT_EQ(changes, 0) << "the text it already holds";
    e.SetText("12");
    EXPECT_EQ(changes, 1);
    e.SetText("1234");
    e.SetText("1239");
    EXPECT_EQ(e.Text(), "123");
    EXPECT_EQ(changes, 2) << "an over-long text cut to the text it holds";

    form().Entree->Hide();
    form().Param->Show();
    e.SetText("");
    changes = 0;
    harness::Focus(e);
    harness::Type("45");
    EXPECT_EQ(changes, 2) << "each typed character";
}

TEST_F(GameWindow, ComboChangeComesOncePerChange) {
    int changes = 0;
    lcl::TComboBox& c = *form().ComboBox3;
    c.OnChange = [&](lcl::TObject*) { ++changes; };
    c.SetItemIndex(1);
    EXPECT_EQ(c.Text(), "Décroissante");
    EXPECT_EQ(changes, 1);
    form().Entree->Hide();
    form().Param->Show();
    harness::Focus(c);
    harness::PressKey(GDK_End);
    harness::Type("x");
    EXPECT_EQ(c.Text(), "Décroissantex");
    EXPECT_EQ(changes, 2);
}

TEST_F(GameWindow, ExitComesWhenTheFocusMovesToAnotherControl) {
    form().Entree->Hide();
    form().Param->Show();
    int exits = 0;
    form().Edit3->OnExit = [&](lcl::TObject*) { ++exits; };
    harness::Focus(*form().Edit3);
    harness::Focus(*form().Edit4);
    EXPECT_EQ(exits, 1);

    harness::Focus(*form().Edit3);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300);
    lcl::SetMessageSink(nullptr);
    lcl::ShowMessage("Une boîte");
    harness::Pump(200);
    EXPECT_EQ(exits, 1) << "a box over the window takes no focus from its controls";
    EXPECT_TRUE(form().Edit3->Focused());
}

TEST_F(GameWindow, TimersTickFromAFullPeriodAndDuringABox) {
    lcl::TTimer timer(&form());
    int ticks = 0;
    timer.OnTimer = [&](lcl::TObject*) { ++ticks; };
    timer.SetEnabled(false);
    timer.SetInterval(200);
    timer.SetEnabled(true);
    harness::Pump(150);
    EXPECT_EQ(ticks, 0) << "a started timer waits a full period";
    timer.SetEnabled(true);
    timer.SetInterval(200);
    harness::Pump(100);
    EXPECT_EQ(ticks, 1) << "setting what it already has keeps its phase";

    ticks = 0;
    timer.SetInterval(50);
    lcl::SetMessageSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 600);
    lcl::ShowMessage("Le temps passe.");
    EXPECT_GE(ticks, 5) << "ticks keep coming while the box is open";
}

TEST_F(GameWindow, InformationBoxIsTitledWithTheProgramName) {
    lcl::SetMessageSink(nullptr);
    std::string boxTitle;
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300, &boxTitle);
    lcl::ShowMessage("Bonjour");
    EXPECT_EQ(boxTitle, lcl::Application->Title());
    EXPECT_EQ(boxTitle, "window_tests");
}

TEST_F(GameWindow, ErrorBoxGoesOnWithOk) {
    lcl::SetErrorSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 300);
    lcl::RunHandler([] { throw rtl::EConvertError("\"x\" is an invalid integer"); });
    EXPECT_FALSE(lcl::Application->Terminated());
}

TEST_F(GameWindow, ClosingTheWindowRunsItsCloseHandler) {
    int closes = 0;
    bool fail = true;
    form().OnClose = [&](lcl::TObject*, lcl::TCloseAction&) {
        ++closes;
        if (fail) throw rtl::EInOutError("Disk full");
    };
    harness::CloseByWindowManager(form());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(errors_, std::vector<std::string>{"Disk full"});
    EXPECT_FALSE(lcl::Application->Terminated()) << "an error keeps the program going";
}
