// The parameter panel on the real window: opened from the game menu,
// filled from the pupil's parameters, and left by its three buttons.
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>

#include <gdk/gdkkeysyms.h>

#include "Files.h"
#include "Harness.h"
#include "Messages.h"
#include "PupilFiles.h"
#include "lcl/Dialogs.h"
#include "rtl/Conversions.h"

using namespace Unit1;

namespace {

const std::string choosePupilMessage = "Choisissez un joueur SVP.";

using harness::Shown;
using messages::TooSmall;
using pupilfiles::ParameterText;

std::string parameterFile(const std::string& name) { return dossierParam + name + ".param"; }

class Panel : public harness::Game {
protected:
    // State R: the row prepared, "Commencer" shown, the clock stopped.
    bool ready() {
        TForm1& f = form();
        return !Shown(*f.Param) && !Shown(*f.Fini) && Shown(*f.GroupBox1) && nbCases > 0 &&
               wholeRow() && Shown(*f.BitBtn8) && !Shown(*f.BitBtn6) && !f.Timer2->Enabled();
    }
    // State Q: the panel over the stopped game.
    bool parametersShown() {
        TForm1& f = form();
        return Shown(*f.Param) && !f.Timer2->Enabled() && !Shown(*f.BitBtn6);
    }

    // What the panel shows, in the order of its parameters.
    std::vector<std::string> panel() {
        TForm1& f = form();
        return {rtl::IntToStr(f.ComboBox3->ItemIndex()), f.ComboBox3->Text(), f.ComboBox2->Text(),
                rtl::IntToStr(f.TrackBar1->Position()), f.Label7->Caption(),
                rtl::IntToStr(f.TrackBar2->Position()), f.Label6->Caption(), f.Edit3->Text(),
                f.Edit4->Text(), f.ComboBox4->Text()};
    }

    // Moves the keyboard to the direction box, which does nothing when left.
    void focusElsewhere() { harness::Focus(*form().ComboBox3); }
};

}  // namespace

TEST_F(Panel, ANewPupilsParametersShownThenAppliedUnchanged) {
    form().Edit2->SetText("Lina");
    harness::ClickCentre(*form().Button5);
    form().ComboBox1->SetText("Lina");
    harness::Pump();
    play();
    ASSERT_TRUE(ready());
    openParameters();
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(panel(), (std::vector<std::string>{"0", "Croissante", "1", "5", "5", "5", "40 %", "0",
                                                   "99", "oui"}));
    EXPECT_EQ(messages_, std::vector<std::string>{});

    applyParameters();
    EXPECT_EQ(ReadBytes(parameterFile("Lina")), "oui\n1\nC\n1\n5\n50\n0\n99\noui\n");
    EXPECT_TRUE(ready());
    EXPECT_EQ(form().Timer2->Interval(), 3000u);
    EXPECT_EQ(nbCases, 5);
    EXPECT_EQ(pourcentVides, 50);
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Every entry as it is shown and as it is read back, with entries that the
// panel's controls cannot show as stored.
TEST_F(Panel, ParametersShownAndReadBack) {
    struct Case {
        Parametres stored;
        std::vector<std::string> shown;
        Parametres readBack;
    };
    const Case cases[] = {
        {{"non", "7", "D", "3", "12", "40", "5", "80", "non"},
         {"1", "Décroissante", "3", "8", "12", "5", "40 %", "5", "80", "non"},
         {"oui", "7", "D", "3", "8", "50", "5", "80", "non"}},
        {{"oui", "x", "xyz", "10", "3", "99", "0", "99", ""},
         {"1", "Décroissante", "10", "5", "3", "7", "99 %", "0", "99", "non"},
         {"oui", "x", "D", "10", "5", "70", "0", "99", "non"}},
        {{"non", "1", "C", "2", "6", "65", "10", "999", "OUI"},
         {"0", "Croissante", "2", "6", "6", "6", "65 %", "10", "999", "non"},
         {"oui", "1", "C", "2", "6", "60", "10", "999", "non"}},
        {{"non", "", "c", "1", "7", "-5", "0", "50", "oui"},
         {"1", "Décroissante", "1", "7", "7", "5", "-5 %", "0", "50", "oui"},
         {"oui", "", "D", "1", "7", "50", "0", "50", "oui"}},
    };
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    for (const Case& c : cases) {
        SCOPED_TRACE(ParameterText(c.stored));
        parametres = c.stored;
        openParameters();
        EXPECT_EQ(panel(), c.shown);
        focusElsewhere();
        applyParameters();
        EXPECT_EQ(parametres, c.readBack);
        EXPECT_EQ(ReadBytes(parameterFile("Lina")), ParameterText(c.readBack));
        EXPECT_TRUE(ready());
        EXPECT_EQ(nbCases, rtl::StrToInt(c.readBack[parametre::nbCases]));
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A hand-edited parameter file can hold a range too narrow for the row,
// which the panel would not apply: played as the file gives it, every row
// can still be drawn and typed.
TEST_F(Panel, AHandEditedRangeTooNarrowForTheRowStillPlays) {
    const Parametres narrow[] = {{"oui", "1", "C", "5", "8", "60", "50", "60", "oui"},
                                 {"oui", "1", "D", "9", "8", "60", "-20", "5", "oui"},
                                 {"oui", "1", "C", "99", "8", "70", "990", "999", "oui"}};
    for (const Parametres& p : narrow) {
        SCOPED_TRACE(ParameterText(p));
        changePupil();
        choosePupil("Lina" + p[parametre::borneBasse], 3, p);
        play();
        ASSERT_TRUE(ready());
        EXPECT_EQ(borneHaute, rtl::StrToInt(p[parametre::borneHaute]));
        for (int game = 0; game < 3; ++game) {
            start();
            for (int i = 1; i <= nbCases; ++i) {
                EXPECT_GE(valeurs[size_t(i - 1)], 0);
                EXPECT_GE(cell(i)->MaxLength(), int(rtl::IntToStr(valeurs[size_t(i - 1)]).size()));
            }
            findRow();
            endPause();
            EXPECT_EQ(score, 1);
            openParameters();
            changeNothing();
            endGame();
            playAgain();
        }
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The wheel moves a bar without giving it the focus, so that no exit runs
// the range rule; applying the panel runs it, with the upper-bound field's
// message, and the rows stay below the upper bound. "Ne pas différencier"
// reads nothing from the panel.
TEST_F(Panel, EverySavedRangeMeetsTheRuleWhateverMovedTheBars) {
    const Parametres narrow = {"oui", "1", "C", "10", "5", "60", "934", "999", "oui"};
    const Parametres wide = {"oui", "1", "C", "10", "5", "60", "10", "75", "oui"};
    struct Case {
        Parametres stored;
        std::string bar;
        int notches;  // of the wheel; 0: the bar's End key, then the button by the keyboard
        std::string button;
        std::string saved;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {narrow, "TrackBar1", 2, "BitBtn10", "oui\n1\nC\n10\n8\n60\n904\n999\noui\n",
         {TooSmall("999", "999") + "\rLe nombre de gauche devient 904."}},
        {wide, "TrackBar1", 1, "BitBtn10", "oui\n1\nC\n10\n7\n60\n10\n95\noui\n",
         {TooSmall("75", "95")}},
        {wide, "TrackBar1", 2, "BitBtn10", "oui\n1\nC\n10\n8\n60\n10\n105\noui\n",
         {TooSmall("75", "105")}},
        {wide, "TrackBar2", 1, "BitBtn10", "oui\n1\nC\n10\n5\n70\n10\n75\noui\n", {}},
        {wide, "TrackBar2", -1, "BitBtn10", "oui\n1\nC\n10\n5\n50\n10\n75\noui\n", {}},
        {wide, "TrackBar1", 0, "BitBtn10", "oui\n1\nC\n10\n8\n60\n10\n105\noui\n", {}},
        {narrow, "TrackBar1", 2, "BitBtn5", "non\n1\nC\n10\n5\n60\n934\n999\noui\n", {}},
        {wide, "TrackBar2", 1, "BitBtn5", "non\n1\nC\n10\n5\n60\n10\n75\noui\n", {}},
        {narrow, "TrackBar1", 0, "BitBtn5", "non\n1\nC\n10\n5\n60\n934\n999\noui\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar + " " + std::to_string(c.notches) + " " + c.button + " " +
                     c.stored[parametre::borneBasse]);
        TearDown();
        SetUp();
        choosePupil("Lina", 3, c.stored);
        play();
        openParameters();
        messages_.clear();
        auto& bar = *dynamic_cast<lcl::TTrackBar*>(form().FindComponent(c.bar));
        auto& button = *dynamic_cast<lcl::TBitBtn*>(form().FindComponent(c.button));
        if (c.notches != 0) {
            harness::Focus(button);  // off the bar the panel gives the focus to
            harness::Wheel(bar, c.notches);
            ASSERT_FALSE(bar.Focused());
            harness::ClickCentre(button);
        } else {
            harness::Focus(bar);
            harness::PressKey(GDK_End);
            harness::Focus(button);
            harness::PressKey(GDK_space);
        }
        EXPECT_EQ(ReadBytes(parameterFile("Lina")), c.saved);
        EXPECT_EQ(messages_, c.messages);
        ASSERT_TRUE(ready());
        start();
        for (int row = 0; row < 5; ++row) {
            for (std::int32_t v : valeurs) {
                EXPECT_GE(v, borneBasse);
                EXPECT_LT(v, borneHaute);
            }
            findRow();
            endPause();
        }
        EXPECT_EQ(errors_, std::vector<std::string>{});
    }
}

// Only "Croissante", exactly, reads back as an increasing direction.
TEST_F(Panel, TheDirectionTypedOrChosen) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    struct Case {
        std::function<void()> set;
        std::string entry;
    };
    const Case cases[] = {
        {[&] { harness::Focus(*form().ComboBox3), harness::Type("croissante"); }, "D"},
        {[&] { harness::Focus(*form().ComboBox3), harness::Type("Croissante"); }, "C"},
        {[&] { harness::Focus(*form().ComboBox3), harness::Type("Croissante "); }, "D"},
        {[&] { form().ComboBox3->SetItemIndex(1); }, "D"},
        {[&] { form().ComboBox3->SetItemIndex(0); }, "C"},
    };
    for (const Case& c : cases) {
        parametres[parametre::typeSuite] = c.entry == "C" ? "D" : "C";
        openParameters();
        c.set();
        applyParameters();
        EXPECT_EQ(parametres[parametre::typeSuite], c.entry) << form().ComboBox3->Text();
        EXPECT_EQ(typeSuite, c.entry);
    }
}

// The game so far is recorded when the panel opens; "Ne rien changer" takes
// it up where it stopped, scoring from 0.
TEST_F(Panel, OpeningDuringAGameRecordsItThenNeRienChangerResumesIt) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    start();
    int open = 0;
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() != couleurDonnee) open = i;
    ASSERT_GT(open, 0);
    cell(open)->SetText("4");
    score = 7;
    temps = 40;
    const std::vector<std::int32_t> row = valeurs;
    std::vector<std::pair<std::string, lcl::TColor>> cells;
    for (int i = 1; i <= nbCases; ++i) cells.emplace_back(cell(i)->Text(), cell(i)->Color());

    openParameters();
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(score, 0);
    const std::vector<std::string> file = ReadLines(dossierEleves + "Lina");
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[1], "4") << "more than 5 points raise the level";
    EXPECT_TRUE(file[3].ends_with(" 7 point(s).")) << file[3];

    changeNothing();
    EXPECT_FALSE(Shown(*form().Param));
    EXPECT_TRUE(form().Timer2->Enabled());
    EXPECT_TRUE(Shown(*form().BitBtn6));
    EXPECT_FALSE(Shown(*form().BitBtn8));
    EXPECT_EQ(temps, 40);
    EXPECT_EQ(valeurs, row);
    for (int i = 1; i <= nbCases; ++i) {
        EXPECT_EQ(cell(i)->Text(), cells[size_t(i - 1)].first) << i;
        EXPECT_EQ(cell(i)->Color(), cells[size_t(i - 1)].second) << i;
    }
    tick(*form().Timer2);
    EXPECT_EQ(temps, 41);
    findRow();
    EXPECT_EQ(score, 1);
    EXPECT_EQ(ReadLines(dossierEleves + "Lina"), file) << "recorded once";
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The part of a tick that ran before the pause is not counted. The times
// are measured, whatever the machine's load makes of them.
TEST_F(Panel, TheClockResumesOnAFullTick) {
    using Clock = std::chrono::steady_clock;
    constexpr auto period = std::chrono::milliseconds(400);
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    form().Timer2->SetInterval(unsigned(period.count()));
    // Half a period at least since the clock started or last ticked, as
    // seen after the click that starts it.
    Clock::time_point lastTick{};
    std::int32_t ticks = -1;
    auto pausedHalfWay = [&] {
        if (temps != ticks) ticks = temps, lastTick = Clock::now();
        return Clock::now() - lastTick >= period / 2;
    };
    start();
    ASSERT_TRUE(harness::PumpUntil(pausedHalfWay));
    openParameters();
    const std::int32_t atThePause = temps;
    const Clock::time_point paused = Clock::now();
    ASSERT_TRUE(harness::PumpUntil([&] { return Clock::now() - paused >= period; }));
    EXPECT_EQ(temps, atThePause) << "no tick while the panel shows";
    // The clock resumes during the click, so no sooner than this: taken
    // after it, the time would leave out what the click took on a busy machine.
    const Clock::time_point resumed = Clock::now();
    changeNothing();
    ASSERT_TRUE(harness::PumpUntil([&] { return temps != atThePause; }));
    const auto waited = Clock::now() - resumed;
    EXPECT_EQ(temps, atThePause + 1);
    EXPECT_GE(waited, period - std::chrono::milliseconds(20));
}

// The panel is not read: what was changed on it is lost, and the game is
// prepared from the level table.
TEST_F(Panel, NePasDifferencierDropsThePanelsChanges) {
    const Parametres own = {"oui", "1", "D", "2", "7", "60", "10", "90", "non"};
    choosePupil("Lina", 3, own);
    play();
    ASSERT_EQ(nbCases, 7);
    start();
    openParameters();
    harness::Focus(*form().Edit3);
    harness::Type("20");
    form().TrackBar1->SetPosition(5);
    form().ComboBox4->SetText("oui");
    form().ComboBox3->SetItemIndex(0);
    focusElsewhere();

    dropParameters();
    Parametres expected = own;
    expected[parametre::mode] = "non";
    EXPECT_EQ(parametres, expected);
    EXPECT_EQ(ReadBytes(parameterFile("Lina")), ParameterText(expected));
    EXPECT_TRUE(ready());
    EXPECT_EQ(nbCases, 5) << "level 3's row";
    EXPECT_EQ(typeSuite, "C");
    EXPECT_EQ(borneBasse, 0);

    start();
    EXPECT_TRUE(form().Timer2->Enabled());
    EXPECT_TRUE(Shown(*form().Panel1));
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() == couleurDonnee) {
            EXPECT_EQ(cell(i)->Text(), rtl::IntToStr(valeurs[size_t(i - 1)]));
        }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(Panel, NeRienChangerWithoutAGameUnderWay) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    openParameters();
    changeNothing();
    EXPECT_TRUE(form().Timer2->Enabled()) << "before the first game: the clock from 0";
    EXPECT_EQ(temps, 0);
    EXPECT_TRUE(Shown(*form().BitBtn6));
    EXPECT_TRUE(Shown(*form().BitBtn8));
    tick(*form().Timer2);
    EXPECT_EQ(temps, 1);
    // "Vérifier" lies under "Commencer", which starts a game as usual.
    check();
    EXPECT_FALSE(Shown(*form().BitBtn8));
    EXPECT_EQ(temps, 0);
    EXPECT_TRUE(Shown(*form().Panel1));

    endGame();
    messages_.clear();  // the end's own message
    ASSERT_TRUE(Shown(*form().Fini));
    openParameters();
    EXPECT_TRUE(parametersShown());
    EXPECT_FALSE(Shown(*form().Fini)) << "the end panel would cover the fields";
    changeNothing();
    EXPECT_TRUE(Shown(*form().Fini));
    EXPECT_FALSE(Shown(*form().GroupBox1));
    EXPECT_FALSE(form().Timer2->Enabled());
    EXPECT_FALSE(Shown(*form().BitBtn6));
    EXPECT_EQ(cellsMade(), 0);

    playAgain();  // "Continuer": temps stays 100
    ASSERT_TRUE(ready());
    openParameters();
    changeNothing();
    EXPECT_TRUE(ready());
    EXPECT_EQ(temps, 100);
    EXPECT_EQ(messages_, std::vector<std::string>{});
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// From the end panel both applying buttons prepare the next game in place
// of the end panel, so that no row is made twice.
TEST_F(Panel, ApplyingFromTheEndPanel) {
    for (const std::string name : {"BitBtn10", "BitBtn5"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        auto& button = *dynamic_cast<lcl::TBitBtn*>(form().FindComponent(name));
        choosePupil("Lina", 3, {"oui", "1", "C", "3", "8", "60", "0", "99", "oui"});
        play();
        start();
        endGame();
        openParameters();
        harness::ClickCentre(button);
        EXPECT_TRUE(ready());
        EXPECT_EQ(nbCases, name == "BitBtn10" ? 8 : 5);
        start();
        EXPECT_TRUE(Shown(*form().Panel1));
        EXPECT_TRUE(wholeRow());
        EXPECT_EQ(errors_, std::vector<std::string>{});
    }
}

// A second opening shows the parameters, not what the first one changed.
TEST_F(Panel, OpeningTwice) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    openParameters();
    const std::vector<std::string> filled = panel();
    form().ComboBox3->SetItemIndex(1);
    form().ComboBox2->SetText("7");
    form().TrackBar1->SetPosition(8);
    form().TrackBar2->SetPosition(7);
    form().Edit3->SetText("3");
    form().Edit4->SetText("600");
    form().ComboBox4->SetText("non");
    EXPECT_EQ(form().Label6->Caption(), "70 %");
    openParameters();
    EXPECT_EQ(panel(), filled);
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(parametres, parametresNouvelEleve);
}

TEST_F(Panel, TheGuardAndAPupilWhoseFileWentAway) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    openParameters();
    EXPECT_EQ(messages_, std::vector<std::string>{messages::guard});
    EXPECT_FALSE(form().Param->Visible());

    messages_.clear();
    play();
    start();
    openParameters();
    changeNothing();
    const std::vector<std::string> filled = panel();
    parametres[parametre::borneHaute] = "66";
    std::filesystem::remove(dossierEleves + "Lina");
    openParameters();
    EXPECT_EQ(messages_, std::vector<std::string>{choosePupilMessage});
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(panel(), filled) << "the panel is not filled";
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A failing step ends the handler there: the panel stays shown and the next
// press, once the cause is gone, goes through.
TEST_F(Panel, FailuresLeaveThePanelShown) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    openParameters();
    const std::vector<std::string> filled = panel();
    parametres[parametre::typeSuite] = "D";
    parametres[parametre::ecart] = "4";
    parametres[parametre::nbCases] = "x";
    openParameters();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    std::vector<std::string> partly = filled;
    partly[0] = "1", partly[1] = "Décroissante", partly[2] = "4";
    EXPECT_EQ(panel(), partly);
    EXPECT_TRUE(parametersShown());

    parametres = parametresNouvelEleve;
    errors_.clear();
    openParameters();
    const std::string saved = ReadBytes(parameterFile("Lina"));
    form().Edit3->SetText("a");
    focusElsewhere();
    errors_.clear();
    applyParameters();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"a\" is an invalid integer"});
    EXPECT_EQ(ReadBytes(parameterFile("Lina")), saved);
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(cellsMade(), 0);
    EXPECT_EQ(parametres[parametre::mode], "oui");
    EXPECT_EQ(parametres[parametre::borneBasse], "a");

    form().Edit3->SetText("0");
    std::filesystem::remove(parameterFile("Lina"));
    std::filesystem::create_directory(parameterFile("Lina"));
    errors_.clear();
    applyParameters();
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(parametersShown());
    EXPECT_EQ(cellsMade(), 0) << "no game prepared";

    std::filesystem::remove(parameterFile("Lina"));
    errors_.clear();
    applyParameters();
    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(parameterFile("Lina")), "oui\n1\nC\n1\n5\n50\n0\n99\noui\n");
    EXPECT_TRUE(ready());
}

// A row found right just before the panel opens comes due under it, and
// fills the row that an applying button has made meanwhile.
TEST_F(Panel, ThePendingRowFillsTheNewCells) {
    choosePupil("Lina", 3, parametresNouvelEleve);
    play();
    start();
    findRow();
    ASSERT_TRUE(form().Timer4->Enabled());
    openParameters();
    applyParameters();
    ASSERT_TRUE(ready());
    waitForPause();
    EXPECT_TRUE(Shown(*form().Panel1));
    EXPECT_TRUE(ready());
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Whatever is clicked, in whatever order, each cell exists once, no game
// is prepared under the end panel and nothing fails.
TEST_F(Panel, NoSequenceOfCommandsMakesARowTwice) {
    choosePupil("Lina", 4, {"oui", "1", "D", "2", "6", "60", "0", "99", "oui"});
    TForm1& f = form();
    auto reachable = [&](lcl::TControl& c) { return Shown(c) && (!Shown(*f.Entree) || c.Parent() == f.Entree); };
    using Action = std::pair<std::function<bool()>, std::function<void()>>;
    const std::vector<Action> actions = {
        {[&] { return reachable(*f.BitBtn1) && f.BitBtn1->Enabled(); }, [&] { f.BitBtn1->Click(); }},
        {[&] { return reachable(*f.BitBtn8) && !Shown(*f.Param); }, [&] { f.BitBtn8->Click(); }},
        {[&] { return reachable(*f.BitBtn6) && !Shown(*f.Param); }, [&] { findRow(); }},
        {[&] { return reachable(*f.BitBtn2); }, [&] { f.BitBtn2->Click(); }},
        {[&] { return reachable(*f.BitBtn3); }, [&] { f.BitBtn3->Click(); }},
        {[&] { return reachable(*f.BitBtn10); }, [&] { f.BitBtn10->Click(); }},
        {[&] { return reachable(*f.BitBtn5); }, [&] { f.BitBtn5->Click(); }},
        {[&] { return reachable(*f.BitBtn7); }, [&] { f.BitBtn7->Click(); }},
        {[] { return true; }, [&] { previousLevel(); }},
        {[] { return true; }, [&] { changePupil(); }},
        {[] { return true; }, [&] { openParameters(); }},
        {[&] { return f.Timer4->Enabled(); }, [&] { tick(*f.Timer4); }},
        {[&] { return f.Timer2->Enabled(); }, [&] { temps = 99, tick(*f.Timer2); }},
        {[&] { return niveau < 3; }, [&] { niveau += 3; }},
    };
    std::mt19937 draw(2012);
    for (int step = 0; step < 500; ++step) {
        std::vector<size_t> possible;
        for (size_t a = 0; a < actions.size(); ++a)
            if (actions[a].first()) possible.push_back(a);
        const size_t chosen = possible[draw() % possible.size()];
        actions[chosen].second();
        harness::Pump();
        SCOPED_TRACE(testing::Message() << "step " << step << ", action " << chosen);
        ASSERT_EQ(errors_, std::vector<std::string>{});
        ASSERT_TRUE(cellsMade() == 0 || wholeRow());
        if (cellsMade() > 0) {
            ASSERT_FALSE(Shown(*f.Fini));
        }
        if (Shown(*f.Param) && !Shown(*f.Entree)) {
            ASSERT_FALSE(f.Timer2->Enabled());
        }
    }
}
