// Keys typed while a panel covers part of the window reach only what shows:
// each panel takes the focus as it shows, Tab never takes it under a
// panel, and "Ne rien changer" gives it back where it was.
#include <gdk/gdkkeysyms.h>

#include <functional>

#include "Files.h"
#include "Harness.h"
#include "PupilFiles.h"

using namespace Unit1;
using harness::FocusedControl;
using harness::Within;

namespace {

class PanelKeys : public harness::Game {
protected:
    // A game of Lina's under way, its first row shown.
    void SetUp() override {
        Game::SetUp();
        choosePupil("Lina", 3);
        play();
        start();
        ASSERT_TRUE(form().BitBtn6->Visible());
    }

    // Tab, then Shift+Tab, each once round the window and more: every
    // control the focus lands on passes the test.
    void tabRound(const std::function<bool(const lcl::TWinControl*)>& allowed) {
        for (unsigned key : {GDK_Tab, GDK_ISO_Left_Tab})
            for (int i = 0; i < 14; ++i) {
                harness::PressKey(key);
                const lcl::TWinControl* c = FocusedControl(form());
                EXPECT_TRUE(allowed(c)) << (c ? c->Name() : "no control") << " after " << i + 1
                                        << (key == GDK_Tab ? " Tab" : " Shift+Tab");
            }
    }

    lcl::TEdit& openCell() {
        for (int i = 1; i <= nbCases; ++i)
            if (cell(i)->Color() != couleurDonnee) return *cell(i);
        throw std::logic_error("a row with no open cell");
    }
};

}  // namespace

// "1" typed in a cell, the panel opened, "23" typed: the keys go to the
// panel's first field, the cell-count bar, which takes no text; "Ne rien changer"
// gives the keyboard back to the cell, its caret where it was, even after
// a second opening.
TEST_F(PanelKeys, TheParameterPanelTakesTheKeysFromTheGame) {
    TForm1& f = form();
    const std::string font = f.ComboBox5->Text();
    struct Case {
        std::string name;
        lcl::TWinControl* control;
    };
    for (const Case& c : {Case{"a cell", &openCell()}, Case{"the font box", f.ComboBox5},
                          Case{"Vérifier", f.BitBtn6}}) {
        SCOPED_TRACE(c.name);
        harness::Focus(*c.control);
        if (c.control == &openCell()) {
            harness::Type("1");
            ASSERT_EQ(openCell().Text(), "1");
        }
        openParameters();
        EXPECT_EQ(FocusedControl(f), f.TrackBar1);
        harness::Type("23");
        EXPECT_EQ(openCell().Text(), c.control == &openCell() ? "1" : "");
        EXPECT_EQ(f.ComboBox5->Text(), font);
        EXPECT_EQ(f.TrackBar1->Position(), 5);
        EXPECT_EQ(f.Edit3->Text(), "0");
        EXPECT_EQ(f.Edit4->Text(), "99");
        tabRound([&](const lcl::TWinControl* now) { return Within(now, *f.Param); });
        const lcl::TWinControl* inThePanel = FocusedControl(f);
        openParameters();
        EXPECT_EQ(FocusedControl(f), inThePanel) << "opened again: the focus stays";

        changeNothing();
        EXPECT_EQ(FocusedControl(f), c.control);
        if (c.control == &openCell()) {
            harness::Type("4");
            EXPECT_EQ(openCell().Text(), "14");
            openCell().SetText("");
        }
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The keys a pupil presses by reflex as the panel pops up apply nothing:
// the panel stays, the game paused, the parameters and their file as they
// were.
TEST_F(PanelKeys, AReflexKeyAsTheParameterPanelOpensAppliesNothing) {
    TForm1& f = form();
    const auto files = pupilfiles::Tree();
    const Parametres before = parametres;
    for (unsigned key : {GDK_Return, GDK_KP_Enter, GDK_space}) {
        SCOPED_TRACE(key);
        harness::Focus(openCell());
        openParameters();
        ASSERT_TRUE(harness::Shown(*f.Param));
        harness::PressKey(key);
        EXPECT_TRUE(harness::Shown(*f.Param));
        EXPECT_FALSE(f.Timer2->Enabled());
        EXPECT_EQ(parametres, before);
        EXPECT_EQ(pupilfiles::Tree(), files) << "no parameter file written";
        changeNothing();
        ASSERT_TRUE(harness::Shown(*f.BitBtn6)) << "the game goes on";
    }
    EXPECT_EQ(messages_, std::vector<std::string>{});
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// "Niveau précédent" under the panel prepares a game: "Vérifier", which
// had the focus, comes back under "Commencer", and gets no keys there.
TEST_F(PanelKeys, NoFocusGoesBackUnderAnotherControl) {
    TForm1& f = form();
    harness::Focus(*f.BitBtn6);
    openParameters();
    previousLevel();
    changeNothing();
    ASSERT_TRUE(f.BitBtn6->Visible() && f.BitBtn8->Visible());
    EXPECT_NE(FocusedControl(f), f.BitBtn6);
    int checks = 0;
    f.BitBtn6->OnClick = [&](lcl::TObject*) { ++checks; };
    harness::PressKey(GDK_space);
    harness::PressKey(GDK_Return);
    EXPECT_EQ(checks, 0);
    tabRound([&](const lcl::TWinControl* now) { return now != f.BitBtn6; });
    EXPECT_EQ(checks, 0);
}

// The pupil panel covers the game frame and the font box: the keys go to
// the pupil list, whether the panel comes from the menu, from the end panel
// or over the parameter panel, which takes them back once "Jouer" shows it.
TEST_F(PanelKeys, ThePupilPanelTakesTheKeysFromTheGame) {
    TForm1& f = form();
    WriteBytes(dossierEleves + "Tom", "Ton niveau :\n1\nTes résultats :\n");
    const std::string font = f.ComboBox5->Text();
    auto onThePupilPanel = [&](const lcl::TWinControl* now) { return Within(now, *f.Entree); };

    harness::Focus(*f.ComboBox5);
    changePupil();
    EXPECT_EQ(FocusedControl(f), f.ComboBox1);
    harness::Type("Tom");
    EXPECT_EQ(f.ComboBox1->Text(), "Tom");
    EXPECT_EQ(joueur, "Tom");
    EXPECT_EQ(f.ComboBox5->Text(), font);
    tabRound(onThePupilPanel);

    play();
    openParameters();
    changePupil();
    EXPECT_EQ(FocusedControl(f), f.ComboBox1);
    tabRound(onThePupilPanel);
    play();
    ASSERT_TRUE(f.Param->Visible());
    EXPECT_EQ(FocusedControl(f), f.TrackBar1);
    changeNothing();

    start();
    harness::Focus(openCell());
    endGame();
    otherPupil();
    EXPECT_EQ(FocusedControl(f), f.ComboBox1);
    harness::Type("Lina");
    EXPECT_EQ(joueur, "Lina");
    tabRound(onThePupilPanel);
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The end panel takes the keys from the cell that had them; "Commencer",
// left shown when the clock ran out in the ready state, lies partly under
// it and is never reached.
TEST_F(PanelKeys, TheEndPanelTakesTheKeys) {
    TForm1& f = form();
    auto onTheEndPanelOrTheFontBox = [&](const lcl::TWinControl* now) {
        return Within(now, *f.Fini) || now == f.ComboBox5;
    };
    harness::Focus(openCell());
    endGame();
    ASSERT_TRUE(f.Fini->Visible());
    EXPECT_EQ(FocusedControl(f), f.BitBtn2);
    tabRound(onTheEndPanelOrTheFontBox);

    harness::Focus(*f.BitBtn3);
    openParameters();
    changeNothing();
    EXPECT_EQ(FocusedControl(f), f.BitBtn3) << "the end panel again, as it was";

    playAgain();
    temps = 0;  // as before the first game of a run
    openParameters();
    changeNothing();
    ASSERT_TRUE(f.Timer2->Enabled());
    harness::Focus(*f.BitBtn8);
    endGame();
    ASSERT_TRUE(f.Fini->Visible());
    ASSERT_TRUE(f.BitBtn8->Visible());
    EXPECT_EQ(FocusedControl(f), f.BitBtn2);
    tabRound(onTheEndPanelOrTheFontBox);
    EXPECT_EQ(errors_, std::vector<std::string>{});
}
