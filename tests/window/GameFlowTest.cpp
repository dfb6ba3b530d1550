// A game from "Jouer" to the end panel on the real window. Each state is
// recognised by what it shows, which cells exist and which timers run.
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "Files.h"
#include "Harness.h"
#include "Messages.h"
#include "lcl/Dialogs.h"
#include "rtl/Conversions.h"

using namespace Unit1;
using harness::GameWindow;
using harness::StartUp;

namespace {

// Every test that reaches the end panel through Timer2 expects exactly this text in messages_, and
// nothing else.
const std::string endMessage = "C'est fini pour cette fois.";

using harness::Shown;

// Shown and not under the pupil panel, which covers the whole window.
bool reachable(const lcl::TControl& c, const lcl::TControl& entree) {
    // A control that is not shown can never be reached. One inside the pupil panel is reached
    // through that panel. Any other control is reached only while the pupil panel is hidden,
    // because that panel covers the whole window.
    if (!Shown(c)) return false;
    for (const lcl::TControl* p = &c; p; p = p->Parent())
        if (p == &entree) return true;
    return !Shown(entree);
}

// Adds to harness::Game a way to build each named state and a way to recognise the state the
// window is in. The states are 'E' (pupil panel), 'R' (row shown before "Commencer"), 'P'
// (playing), 'W' (pause after a row found) and 'F' (end panel).
class Flow : public harness::Game {
protected:
    // Each state is built from the one before it, so 'W' runs play, start and findRow in that
    // order. A letter not listed does nothing.
    void goTo(char state) {
        switch (state) {
            case 'E': return;
            case 'R': return play();
            case 'P': goTo('R'); return start();
            case 'W': goTo('P'); return findRow();
            case 'F': goTo('P'); return endGame();
        }
    }

    // The state the window is in; '?' for none of them.
    char state() {
        TForm1& f = form();
        // The timers and the cell count are read once, so every test below judges the same moment.
        const bool t2 = f.Timer2->Enabled(), t4 = f.Timer4->Enabled();
        const int cells = cellsMade();
        // If a panel's Shown flag disagrees with whether its GTK handle is on screen, the window
        // is in no state. This catches a panel marked visible that was never mapped.
        for (const lcl::TWinControl* c : panels())
            if (Shown(*c) != harness::OnScreen(c->Handle())) return '?';
        // The pupil panel counts as 'E' only with no cells made and Timer2 stopped.
        if (Shown(*f.Entree)) return cells == 0 && !t2 ? 'E' : '?';
        // The end panel counts as 'F' only while the game frame, both buttons and the cells are
        // gone and the clock is stopped.
        if (Shown(*f.Fini))
            return !Shown(*f.GroupBox1) && !Shown(*f.BitBtn6) && !Shown(*f.BitBtn8) && cells == 0 && !t2
                       ? 'F'
                       : '?';
        // Every game state needs the game frame shown and a complete row of cells.
        if (!Shown(*f.GroupBox1) || cells == 0 || !wholeRow()) return '?';
        // 'R' has BitBtn8 without BitBtn6 or Panel1 and a stopped clock. 'P' and 'W' have the
        // opposite set with the clock running, and they differ only in whether Timer4 is running.
        if (Shown(*f.BitBtn8) && !Shown(*f.BitBtn6) && !Shown(*f.Panel1) && !t2) return 'R';
        if (!Shown(*f.BitBtn8) && Shown(*f.BitBtn6) && Shown(*f.Panel1) && t2) return t4 ? 'W' : 'P';
        return '?';
    }
    // The order here is the order the panels are listed in by whatShows.
    std::vector<const lcl::TWinControl*> panels() {
        TForm1& f = form();
        return {f.Entree, f.GroupBox1, f.Panel1, f.BitBtn8, f.BitBtn6, f.Fini};
    }
    // Builds the diagnostic printed with a failing state check. A row being played, for example,
    // reads "GroupBox1 Panel1 BitBtn6 shown; 5 cells of 5; Timer2", with "(not mapped)" after a
    // panel that is shown but not on screen.
    std::string whatShows() {
        TForm1& f = form();
        std::string s;
        for (const lcl::TWinControl* c : panels())
            if (Shown(*c)) s += c->Name() + (harness::OnScreen(c->Handle()) ? " " : " (not mapped) ");
        return s + "shown; " + std::to_string(cellsMade()) + " cells of " + std::to_string(nbCases) +
               (f.Timer2->Enabled() ? "; Timer2" : "") + (f.Timer4->Enabled() ? "; Timer4" : "");
    }
};

}  // namespace

TEST_F(Flow, Transitions) {
    struct Transition {
        char from;
        std::string event;
        char to;
        // The default level of 3 leaves room for "Niveau précédent" to lower it. Rows at level 1
        // check that it cannot go lower.
        int level = 3;
    };
    // The table below names its events by these keys. A name missing here makes at() throw.
    const std::map<std::string, std::function<void()>> events = {
        {"Jouer", [&] { play(); }},
        {"Jouer, le fichier effacé", [&] { std::filesystem::remove(dossierEleves + "Lina"), play(); }},
        {"Commencer", [&] { start(); }},
        {"Vérifier, la rangée juste", [&] { findRow(); }},
        {"Vérifier, une case fausse", [&] { fillRow(false), check(); }},
        {"troisième tic de Timer4", [&] { waitForPause(); }},
        {"centième tic de Timer2", [&] { endGame(); }},
        {"Niveau précédent", [&] { previousLevel(); }},
        {"Changer de joueur", [&] { changePupil(); }},
        {"Continuer", [&] { playAgain(); }},
        {"Autre joueur", [&] { otherPupil(); }},
    };
    // Each row gives the start state, the event and the state expected after it.
    const Transition table[] = {
        {'E', "Jouer", 'R'},
        {'E', "Jouer, le fichier effacé", 'E'},
        {'E', "Niveau précédent", 'E'},
        {'E', "Changer de joueur", 'E'},
        {'R', "Commencer", 'P'},
        {'P', "Vérifier, la rangée juste", 'W'},
        {'P', "Vérifier, une case fausse", 'P'},
        {'W', "Vérifier, une case fausse", 'W'},
        {'W', "troisième tic de Timer4", 'P'},
        {'P', "centième tic de Timer2", 'F'},
        {'W', "centième tic de Timer2", 'F'},
        {'R', "Niveau précédent", 'R'},
        {'P', "Niveau précédent", 'R'},
        {'W', "Niveau précédent", 'R'},
        {'R', "Niveau précédent", 'R', 1},
        {'P', "Niveau précédent", 'P', 1},
        {'W', "Niveau précédent", 'W', 1},
        {'R', "Changer de joueur", 'E'},
        {'P', "Changer de joueur", 'E'},
        {'W', "Changer de joueur", 'E'},
        {'F', "Continuer", 'R'},
        {'F', "Autre joueur", 'E'},
        {'F', "Niveau précédent", 'R'},
        {'F', "Niveau précédent", 'F', 1},
        {'F', "Changer de joueur", 'E'},
    };
    for (const Transition& t : table) {
        SCOPED_TRACE(testing::Message() << t.from << ", " << t.event << " at level " << t.level);
        // Each row gets a fresh fixture, so nothing from the previous row carries over.
        TearDown();
        SetUp();
        choosePupil("Lina", t.level);
        goTo(t.from);
        ASSERT_EQ(state(), t.from) << whatShows();
        // The row and depart4 are kept so the checks below can tell whether a new row was made.
        const std::vector<std::int32_t> row = valeurs;
        const std::int32_t startBefore = depart4;
        // Clears the messages produced while reaching the start state, so only the event's own
        // messages are compared.
        messages_.clear();

        events.at(t.event)();
        EXPECT_EQ(state(), t.to) << whatShows();
        EXPECT_EQ(errors_, std::vector<std::string>{});

        // "Niveau précédent" lowers the level only outside the pupil panel and above level 1. For
        // example, 'W' at level 3 expects niveau 2 and the state 'R', while 'W' at level 1 stays
        // at 1 in 'W'.
        const bool lowered = t.event == "Niveau précédent" && t.level > 1 && t.from != 'E';
        EXPECT_EQ(niveau, lowered ? t.level - 1 : t.level);
        // On the pupil panel, any event whose name does not begin with "Jouer" shows
        // messages::guard. rfind with position 0 tests for that prefix.
        if (t.from == 'E' && t.event.rfind("Jouer", 0) != 0)
            EXPECT_EQ(messages_, std::vector<std::string>{messages::guard});
        else if (t.to == 'F' && t.from != 'F')
            EXPECT_EQ(messages_, std::vector<std::string>{endMessage});
        else
            EXPECT_EQ(messages_, std::vector<std::string>{});
        // Entering 'R' from another state sets the clock to 3000 ms.
        if (t.to == 'R' && t.from != 'R') {
            EXPECT_EQ(form().Timer2->Interval(), 3000u);
        }
        // The pause's end makes a new row, so depart4 changes.
        if (t.from == 'W' && t.to == 'P') {
            EXPECT_NE(depart4, startBefore) << "a new row";
        }
        // An event that leaves 'P' or 'W' where they were must keep the same row values.
        if ((t.from == 'P' || t.from == 'W') && t.from == t.to) {
            EXPECT_EQ(valeurs, row) << "the same row goes on";
        }
        // BitBtn1 is enabled on the pupil panel and disabled once a game is prepared.
        if (t.to == 'E') {
            EXPECT_TRUE(form().BitBtn1->Enabled());
        }
        if (t.to == 'R') {
            EXPECT_FALSE(form().BitBtn1->Enabled());
        }
    }
}

// The clock's 100 ticks of 3 s make a game of 300 s.
TEST_F(Flow, GameEndsOnTheHundredthTick) {
    // With Timer2's ticks held, only the test's tick calls advance temps. So 99 ticks leave temps
    // at 99 and the state at 'P', and the hundredth tick brings 100 and 'F'.
    holdTicks(*form().Timer2);
    choosePupil("Lina", 1);
    play();
    start();
    EXPECT_EQ(form().Timer2->Interval(), 3000u);
    for (int i = 1; i < 100; ++i) tick(*form().Timer2);
    EXPECT_EQ(temps, 99);
    EXPECT_EQ(state(), 'P') << whatShows();
    EXPECT_EQ(messages_, std::vector<std::string>{});
    tick(*form().Timer2);
    EXPECT_EQ(temps, 100);
    EXPECT_EQ(state(), 'F') << whatShows();
    EXPECT_EQ(messages_, std::vector<std::string>{endMessage});
}

// Full gauge and final score, then the message over a hidden game frame,
// then the end panel.
TEST_F(Flow, EndOfGameOrder) {
    choosePupil("Lina", 1);
    play();
    start();
    findRow();
    waitForPause();
    findRow();
    // Two rows found give two points, which the recorded line must show.
    ASSERT_EQ(score, 2);
    endPause();

    // The gauge's place is taken while the game is still on screen, because the message sink reads
    // its pixels later.
    const GdkRectangle g = harness::ScreenRect(*form().gauge);
    const int midY = g.y + g.height / 2;
    const std::string before = ReadBytes(dossierEleves + "Lina");
    bool checked = false;
    // The sink runs while the end message is being shown. It checks what has already happened at
    // that moment and what must not have happened yet.
    lcl::SetMessageSink([&](const std::string& m) {
        EXPECT_EQ(m, endMessage);
        EXPECT_EQ(ReadBytes(dossierEleves + "Lina"), before) << "recorded after the message";
        EXPECT_FALSE(Shown(*form().GroupBox1));
        EXPECT_FALSE(form().Timer2->Enabled());
        EXPECT_EQ(cellsMade(), 0);
        EXPECT_FALSE(Shown(*form().Fini)) << "the end panel comes after the message";
        EXPECT_EQ(harness::ScreenPixel(g.x + g.width - 4, midY), lcl::clLime) << "the full bar";
        int black = 0;
        // Counts the black pixels along the gauge's middle line; at least one shows that the score
        // is drawn over the bar.
        for (int x = g.x; x < g.x + g.width; ++x) black += harness::ScreenPixel(x, midY) == lcl::clBlack;
        EXPECT_GT(black, 0) << "the score over the bar";
        checked = true;
    });
    endGame();
    EXPECT_TRUE(checked);
    EXPECT_EQ(state(), 'F') << whatShows();
    const GdkRectangle fini = harness::ScreenRect(*form().Fini);
    EXPECT_EQ(harness::ScreenPixel(fini.x + 10, fini.y + 10), form().Fini->Color());
    const std::vector<std::string> recorded = ReadLines(dossierEleves + "Lina");
    // After recording, the file holds its three lines plus one game line; the game line is at
    // index 3.
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_TRUE(recorded[3].ends_with(" -> Niveau 1 (C) 0 à 99 : 2 point(s).")) << recorded[3];
    // The score is reset only after a successful recording; compare FailedRecordingAtTheEnd.
    EXPECT_EQ(score, 0);
}

// The interrupted game's line names the lowered level, and the rise after
// a good game applies to it.
TEST_F(Flow, NiveauPrecedentRecordsTheGameAtTheLowerLevel) {
    struct Case {
        int points, level;
        std::string typeSuite;
    };
    // Both cases lower level 7 to 6 and record the game at 6. With 6 points the level rises back
    // to 7 with type C; with 3 points it stays at 6 with type D.
    for (const Case& c : {Case{6, 7, "C"}, Case{3, 6, "D"}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points");
        TearDown();
        SetUp();
        choosePupil("Lina", 7);
        play();
        start();
        score = c.points;
        previousLevel();
        const std::vector<std::string> recorded = ReadLines(dossierEleves + "Lina");
        ASSERT_EQ(recorded.size(), 4u);
        EXPECT_EQ(recorded[1], rtl::IntToStr(c.level));
        EXPECT_TRUE(recorded[3].ends_with(" -> Niveau 6 (C) 0 à 99 : " + rtl::IntToStr(c.points) +
                                          " point(s)."))
            << recorded[3];
        EXPECT_EQ(niveau, c.level);
        EXPECT_EQ(typeSuite, c.typeSuite) << "the next game is prepared at that level";
        EXPECT_EQ(state(), 'R') << whatShows();
    }
}

// Before "Commencer" nothing has been scored. The level only drops, 4 to 3, the next game is
// prepared at 3, and the file is left as it was.
TEST_F(Flow, NiveauPrecedentBeforeCommencerRecordsNothing) {
    choosePupil("Lina", 4);
    play();
    const std::string before = ReadBytes(dossierEleves + "Lina");
    previousLevel();
    EXPECT_EQ(niveau, 3);
    EXPECT_EQ(typeSuite, "C") << "prepared at level 3";
    EXPECT_EQ(ReadBytes(dossierEleves + "Lina"), before);
    EXPECT_EQ(state(), 'R') << whatShows();
}

// The recording is the end's last step: when it fails the end panel is
// already there, and the points wait for another attempt.
TEST_F(Flow, FailedRecordingAtTheEnd) {
    choosePupil("Lina", 1);
    play();
    start();
    score = 2;
    // A directory in place of the pupil's file makes the write fail.
    std::filesystem::remove(dossierEleves + "Lina");
    std::filesystem::create_directory(dossierEleves + "Lina");
    endGame();
    EXPECT_EQ(messages_, std::vector<std::string>{endMessage});
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(state(), 'F') << whatShows();
    // The points are kept, so a later recording can still save them.
    EXPECT_EQ(score, 2);
}

// A pause under way at the end ends on its third tick, here while the
// real message box is open, and makes no row.
TEST_F(Flow, RowFoundRightJustBeforeTheEnd) {
    choosePupil("Lina", 1);
    goTo('W');
    const std::int32_t startBefore = depart4;
    lcl::SetMessageSink(nullptr);
    // The box is answered only once Timer4 has stopped, so the pause runs out while the box is
    // open.
    harness::AnswerNextBoxOnce([this] { return !form().Timer4->Enabled(); }, GTK_RESPONSE_OK);
    endGame();
    EXPECT_FALSE(form().Timer4->Enabled()) << "the pause ended under the box";
    EXPECT_EQ(depart4, startBefore) << "no row after the end";
    EXPECT_EQ(state(), 'F') << whatShows();
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A row scores one point however often it is found right: clicks on
// "Vérifier" during the pause, a double click among them, only start the
// pause's count again; the next row scores a point of its own.
TEST_F(Flow, ARowScoresOnePoint) {
    // Holding Timer4 keeps the pause from ending by itself while the clicks are made.
    holdTicks(*form().Timer4);
    choosePupil("Lina", 1);
    goTo('W');
    ASSERT_EQ(score, 1);
    const std::vector<std::int32_t> row = valeurs;
    // attente is set to 2 before each round of clicks, so a value below 2 afterwards shows that
    // the count started again.
    for (int clicks : {1, 2, 1}) {
        attente = 2;
        harness::ClickCentre(*form().BitBtn6, clicks);
        EXPECT_EQ(score, 1) << clicks << " click(s) during the pause";
        EXPECT_EQ(valeurs, row) << "the pause's count started again, the row still there";
        EXPECT_TRUE(form().Timer4->Enabled());
        EXPECT_LT(attente, 2);
    }
    // Only the pause's end brings a new row, which can score a point of its own.
    endPause();
    ASSERT_NE(valeurs, row);
    findRow();
    EXPECT_EQ(score, 2);
}

// After "Changer de joueur" during a pause, the pause still runs out but must make no row and must
// leave the pupil panel shown.
TEST_F(Flow, ChangerDeJoueurDuringThePause) {
    choosePupil("Lina", 1);
    goTo('W');
    const std::int32_t startBefore = depart4;
    changePupil();
    waitForPause();
    EXPECT_EQ(depart4, startBefore) << "no row";
    EXPECT_EQ(state(), 'E') << whatShows();
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The pause's row fills the cells that "Niveau précédent" has just made,
// and shows them before "Commencer".
TEST_F(Flow, NiveauPrecedentDuringThePause) {
    choosePupil("Lina", 3);
    goTo('W');
    previousLevel();
    ASSERT_EQ(state(), 'R') << whatShows();
    waitForPause();
    EXPECT_TRUE(Shown(*form().Panel1));
    EXPECT_TRUE(Shown(*form().BitBtn8));
    EXPECT_FALSE(form().Timer2->Enabled());
    // A given cell i shows the value at valeurs[i - 1], because the cells count from 1.
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() == couleurDonnee) {
            EXPECT_EQ(cell(i)->Text(), rtl::IntToStr(valeurs[size_t(i - 1)]));
        }
    start();
    EXPECT_EQ(state(), 'P') << whatShows();
}

TEST_F(Flow, StartOfAGame) {
    struct Case {
        std::string mode, sens;
        int level;
        std::string texteSens, caption;
    };
    const std::string tu = " Compléter des suites de nombres. Tu es Lina et tu joues ";
    // With mode "non" the level decides the direction: level 1 gives increasing suites and levels
    // 2 and 60 give decreasing ones. Any other mode, "peut-être" included, takes the parameters,
    // and a direction other than C reads as decreasing.
    for (const Case& c : {
             Case{"non", "D", 1, " Suites croissantes ", tu + "au niveau 1."},
             Case{"non", "C", 2, " Suites décroissantes ", tu + "au niveau 2."},
             Case{"non", "C", 60, " Suites décroissantes ", tu + "au niveau 52."},
             Case{"oui", "D", 1, " Suites décroissantes ", tu + "avec tes paramètres."},
             Case{"oui", "C", 2, " Suites croissantes ", tu + "avec tes paramètres."},
             Case{"peut-être", "X", 3, " Suites décroissantes ", tu + "avec tes paramètres."},
         }) {
        SCOPED_TRACE(c.mode + " " + c.sens + " " + std::to_string(c.level));
        TearDown();
        SetUp();
        choosePupil("Lina", c.level);
        parametres[parametre::mode] = c.mode;
        parametres[parametre::typeSuite] = c.sens;
        score = 7;
        temps = 100;
        // Preparing and starting each clear dejaEnregistre. It is set again between the two calls
        // so each clearing is seen on its own.
        dejaEnregistre = 1;
        play();
        EXPECT_EQ(dejaEnregistre, 0);
        EXPECT_EQ(score, 7) << "preparing leaves the score";
        EXPECT_EQ(temps, 100);
        dejaEnregistre = 1;
        start();
        EXPECT_EQ(dejaEnregistre, 0);
        EXPECT_EQ(texteSens, c.texteSens);
        EXPECT_EQ(form().Caption(), c.caption);
        EXPECT_EQ(couleurJauge, 0xAA10AAu);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(temps, 0);
    }
    const GdkRectangle g = harness::ScreenRect(*form().gauge);
    // The loop leaves the last case on screen, so its gauge is read in the start colour.
    EXPECT_EQ(harness::ScreenPixel(g.x + g.width - 10, g.y + 10), 0xAA10AAu) << "the empty gauge";
}

// The start-up pause's row fills cells made before it ends.
TEST_F(StartUp, JouerWithinTheStartUpPause) {
    // The StartUp fixture begins with the start-up pause still running.
    ASSERT_TRUE(form().Timer4->Enabled());
    choosePupil("Lina", 1);
    play();
    ASSERT_TRUE(form().BitBtn8->Visible());
    EXPECT_FALSE(form().Panel1->Visible());
    endPause();
    EXPECT_TRUE(form().Panel1->Visible());
    EXPECT_TRUE(form().BitBtn8->Visible());
    EXPECT_FALSE(form().Timer2->Enabled());
    // The pause's row at level 1 fills five cells, shown before "Commencer" starts the clock.
    EXPECT_EQ(valeurs.size(), 5u);
    const std::int32_t startBefore = depart4;
    start();
    EXPECT_NE(depart4, startBefore) << "Commencer makes the first row";
    EXPECT_TRUE(form().Timer2->Enabled());
}

// "Jouer" stays enabled after a pupil's file fails to load, and plays nobody.
TEST_F(Flow, JouerRefusesAPupilWhoseFileCouldNotBeRead) {
    choosePupil("Lina", 3);
    // "deux" cannot be read as a level, so loading Tom fails when his name is set.
    WriteBytes(dossierEleves + "Tom", "Ton niveau :\ndeux\nTes résultats :\n");
    form().ComboBox1->SetText("Tom");
    ASSERT_EQ(errors_, std::vector<std::string>{"\"deux\" is an invalid integer"});
    ASSERT_TRUE(form().BitBtn1->Enabled());
    play();
    EXPECT_EQ(state(), 'E') << whatShows();
    EXPECT_EQ(messages_, std::vector<std::string>{}) << "silently";

    // choosePupil writes Tom a readable file, after which "Jouer" prepares his game.
    choosePupil("Tom", 2);
    play();
    EXPECT_EQ(state(), 'R') << whatShows();
}

// A failing step ends the handler there; the steps before it stay done.
TEST_F(Flow, ErrorEndsTheHandlerAtItsStep) {
    choosePupil("Lina", 1);
    goTo('F');
    // The unreadable cell count makes "Continuer" fail after it has swapped the end panel for the
    // game frame, so that swap stays done.
    parametres[parametre::mode] = "oui";
    parametres[parametre::nbCases] = "x";
    playAgain();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    EXPECT_FALSE(Shown(*form().Fini));
    EXPECT_TRUE(Shown(*form().GroupBox1));
    EXPECT_FALSE(Shown(*form().BitBtn8)) << "as it was";
    EXPECT_FALSE(form().Timer2->Enabled());
    EXPECT_EQ(cellsMade(), 0);

    errors_.clear();
    changePupil();
    ASSERT_EQ(state(), 'E') << whatShows();
    // Hiding the game frame lets the test see that play shows it again before the same parse
    // fails.
    form().GroupBox1->Hide();
    play();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    EXPECT_TRUE(form().GroupBox1->Visible());
    EXPECT_TRUE(Shown(*form().Entree));
    EXPECT_TRUE(form().BitBtn1->Enabled());
}

TEST_F(Flow, VerifierWithoutCellsDoesNothing) {
    // Level 0 gives a row of no cells.
    choosePupil("Lina", 0);
    play();
    EXPECT_EQ(nbCases, 0);
    start();
    form().BitBtn6->Click();
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(form().Timer4->Enabled());
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Whatever a pupil clicks, in whatever order, the row is made once, the
// end panel never hides a prepared game and nothing fails.
TEST_F(Flow, NoSequenceOfCommandsBreaksTheRowOrThePanels) {
    choosePupil("Lina", 4);
    // The fixed seed makes every run take the same 400 steps.
    std::mt19937 draw(2012);
    TForm1& f = form();
    using Action = std::pair<std::function<bool()>, std::function<void()>>;
    // Each action pairs a guard with what the pupil does. The guards keep clicks to buttons that
    // can be reached and timers to those that are running.
    const std::vector<Action> actions = {
        {[&] { return reachable(*f.BitBtn1, *f.Entree) && f.BitBtn1->Enabled(); }, [&] { f.BitBtn1->Click(); }},
        {[&] { return reachable(*f.BitBtn8, *f.Entree); }, [&] { f.BitBtn8->Click(); }},
        {[&] { return reachable(*f.BitBtn6, *f.Entree); }, [&] { fillRow(); f.BitBtn6->Click(); }},
        {[&] { return reachable(*f.BitBtn6, *f.Entree); }, [&] { fillRow(false); f.BitBtn6->Click(); }},
        {[&] { return reachable(*f.BitBtn2, *f.Entree); }, [&] { f.BitBtn2->Click(); }},
        {[&] { return reachable(*f.BitBtn3, *f.Entree); }, [&] { f.BitBtn3->Click(); }},
        {[] { return true; }, [&] { previousLevel(); }},
        {[] { return true; }, [&] { changePupil(); }},
        {[&] { return f.Timer4->Enabled(); }, [&] { tick(*f.Timer4); }},
        {[&] { return f.Timer2->Enabled(); }, [&] { endGame(); }},
        {[&] { return niveau < 3; }, [&] { niveau += 3; }},
    };
    for (int step = 0; step < 400; ++step) {
        std::vector<const Action*> possible;
        for (const Action& a : actions)
            if (a.first()) possible.push_back(&a);
        // Never empty, because "Niveau précédent" and "Changer de joueur" are always possible.
        const size_t chosen = draw() % possible.size();
        possible[chosen]->second();
        harness::Pump();
        // The trace is set after the action, so it applies to the checks below it.
        SCOPED_TRACE(testing::Message() << "step " << step << ", action "
                                        << (possible[chosen] - actions.data()));
        ASSERT_EQ(errors_, std::vector<std::string>{});
        const int cells = cellsMade();
        ASSERT_TRUE(cells == 0 || wholeRow()) << whatShows();
        if (cells > 0) {
            ASSERT_FALSE(Shown(*f.Fini)) << whatShows();
        }
        const char e = state();
        // "Niveau précédent" during a pause leaves BitBtn8 shown together with Panel1 and a whole
        // row, which state() reports as '?'. That case is accepted here.
        const bool rowBeforeCommencer = Shown(*f.BitBtn8) && !f.Timer2->Enabled() && wholeRow();
        ASSERT_TRUE(e != '?' || rowBeforeCommencer) << whatShows();
    }
}
