// A game from "Jouer" to the end panel on the real window. Each state is
// recognised by what it shows, which cells exist and which timers run.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "Harness.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Conversions.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

const std::string finDePartie = "C'est fini pour cette fois.";
const std::string garde = "Il faut choisir un joueur\ret entrer dans le jeu.";

bool shown(const lcl::TControl& c) {
    for (const lcl::TControl* p = &c; p; p = p->Parent())
        if (!p->Visible()) return false;
    return true;
}

// Shown and not under the pupil panel, which covers the whole window.
bool reachable(const lcl::TControl& c, const lcl::TControl& entree) {
    if (!shown(c)) return false;
    for (const lcl::TControl* p = &c; p; p = p->Parent())
        if (p == &entree) return true;
    return !shown(entree);
}

class Flow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        finirLaPause();
    }

    // Ticks of the pause before the next row, until it ends, without waiting.
    void finirLaPause() {
        while (form().Timer4->Enabled()) tick(*form().Timer4);
    }
    // The pause ending in its own time.
    void attendreLaPause() {
        for (int ms = 0; form().Timer4->Enabled() && ms < 3000; ms += 20) harness::Pump(20);
        ASSERT_FALSE(form().Timer4->Enabled());
    }
    static void tick(lcl::TTimer& timer) {
        lcl::RunHandler([&] { timer.OnTimer(&timer); });
        harness::Pump();
    }

    // Chooses a pupil in the pupil list, making its file first.
    void choisir(const std::string& nom, int level) {
        std::ofstream(dossierEleves + nom) << "Ton niveau :\n" << level << "\nTes résultats :\n";
        // The same text again is no change.
        if (form().ComboBox1->Text() == nom) form().ComboBox1->SetText("");
        form().ComboBox1->SetText(nom);
        ASSERT_EQ(lignesDe, nom);
    }

    void jouer() { harness::ClickCentre(*form().BitBtn1); }
    void commencer() { harness::ClickCentre(*form().BitBtn8); }
    void verifier() { harness::ClickCentre(*form().BitBtn6); }

    // Types the right numbers into the open cells; with a wrong one in the last.
    void remplir(bool juste = true) {
        for (int i = 1; i <= nbCases; ++i)
            if (cell(i)->Color() != couleurDonnee)
                cell(i)->SetText(rtl::IntToStr(valeurs[size_t(i - 1)] + (juste || i < nbCases ? 0 : 1)));
    }
    void trouverLaRangee() {
        remplir();
        verifier();
    }
    void centiemeTic() {
        temps = 99;
        tick(*form().Timer2);
    }

    void aller(char etat) {
        switch (etat) {
            case 'E': return;
            case 'R': return jouer();
            case 'P': aller('R'); return commencer();
            case 'W': aller('P'); return trouverLaRangee();
            case 'F': aller('P'); return centiemeTic();
        }
    }


    // The state the window is in; '?' for none of them.
    char etat() {
        TForm1& f = form();
        const bool t2 = f.Timer2->Enabled(), t4 = f.Timer4->Enabled();
        const int cells = cellsMade();
        for (const lcl::TWinControl* c : panneaux())
            if (shown(*c) != harness::OnScreen(c->Handle())) return '?';
        if (shown(*f.Entree)) return cells == 0 && !t2 ? 'E' : '?';
        if (shown(*f.Fini))
            return !shown(*f.GroupBox1) && !shown(*f.BitBtn6) && !shown(*f.BitBtn8) && cells == 0 && !t2
                       ? 'F'
                       : '?';
        if (!shown(*f.GroupBox1) || cells == 0 || !wholeRow()) return '?';
        if (shown(*f.BitBtn8) && !shown(*f.BitBtn6) && !shown(*f.Panel1) && !t2) return 'R';
        if (!shown(*f.BitBtn8) && shown(*f.BitBtn6) && shown(*f.Panel1) && t2) return t4 ? 'W' : 'P';
        return '?';
    }
    std::vector<const lcl::TWinControl*> panneaux() {
        TForm1& f = form();
        return {f.Entree, f.GroupBox1, f.Panel1, f.BitBtn8, f.BitBtn6, f.Fini};
    }
    std::string montre() {
        TForm1& f = form();
        std::string s;
        for (const lcl::TWinControl* c : panneaux())
            if (shown(*c)) s += c->Name() + (harness::OnScreen(c->Handle()) ? " " : " (not mapped) ");
        return s + "shown; " + std::to_string(cellsMade()) + " cells of " + std::to_string(nbCases) +
               (f.Timer2->Enabled() ? "; Timer2" : "") + (f.Timer4->Enabled() ? "; Timer4" : "");
    }
};

std::string fichier(const std::string& nom) {
    std::ifstream in(dossierEleves + nom);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> lignes(const std::string& nom) {
    std::istringstream in(fichier(nom));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool finitPar(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

TEST_F(Flow, Transitions) {
    struct Transition {
        char from;
        std::string event;
        char to;
        int level = 3;
    };
    const std::map<std::string, std::function<void()>> events = {
        {"Jouer", [&] { jouer(); }},
        {"Jouer, le fichier effacé", [&] { std::filesystem::remove(dossierEleves + "Lina"), jouer(); }},
        {"Commencer", [&] { commencer(); }},
        {"Vérifier, la rangée juste", [&] { trouverLaRangee(); }},
        {"Vérifier, une case fausse", [&] { remplir(false), verifier(); }},
        {"troisième tic de Timer4", [&] { attendreLaPause(); }},
        {"centième tic de Timer2", [&] { centiemeTic(); }},
        {"Niveau précédent", [&] { form().MenuItem5->Click(); }},
        {"Changer de joueur", [&] { form().MenuItem6->Click(); }},
        {"Continuer", [&] { harness::ClickCentre(*form().BitBtn2); }},
        {"Autre joueur", [&] { harness::ClickCentre(*form().BitBtn3); }},
    };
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
        TearDown();
        SetUp();
        choisir("Lina", t.level);
        aller(t.from);
        ASSERT_EQ(etat(), t.from) << montre();
        const std::vector<std::int32_t> row = valeurs;
        const std::int32_t start = depart4;
        messages_.clear();

        events.at(t.event)();
        EXPECT_EQ(etat(), t.to) << montre();
        EXPECT_EQ(errors_, std::vector<std::string>{});

        const bool lowered = t.event == "Niveau précédent" && t.level > 1 && t.from != 'E';
        EXPECT_EQ(niveau, lowered ? t.level - 1 : t.level);
        if (t.from == 'E' && t.event.rfind("Jouer", 0) != 0)
            EXPECT_EQ(messages_, std::vector<std::string>{garde});
        else if (t.to == 'F' && t.from != 'F')
            EXPECT_EQ(messages_, std::vector<std::string>{finDePartie});
        else
            EXPECT_EQ(messages_, std::vector<std::string>{});
        if (t.to == 'R' && t.from != 'R') {
            EXPECT_EQ(form().Timer2->Interval(), 3000u);
        }
        if (t.from == 'W' && t.to == 'P') {
            EXPECT_NE(depart4, start) << "a new row";
        }
        if ((t.from == 'P' || t.from == 'W') && t.from == t.to) {
            EXPECT_EQ(valeurs, row) << "the same row goes on";
        }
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
    choisir("Lina", 1);
    jouer();
    commencer();
    EXPECT_EQ(form().Timer2->Interval(), 3000u);
    for (int i = 1; i < 100; ++i) tick(*form().Timer2);
    EXPECT_EQ(temps, 99);
    EXPECT_EQ(etat(), 'P') << montre();
    EXPECT_EQ(messages_, std::vector<std::string>{});
    tick(*form().Timer2);
    EXPECT_EQ(temps, 100);
    EXPECT_EQ(etat(), 'F') << montre();
    EXPECT_EQ(messages_, std::vector<std::string>{finDePartie});
}

// Full gauge and final score, then the message over a hidden game frame,
// then the end panel.
TEST_F(Flow, EndOfGameOrder) {
    choisir("Lina", 1);
    jouer();
    commencer();
    trouverLaRangee();
    attendreLaPause();
    trouverLaRangee();
    ASSERT_EQ(score, 2);
    finirLaPause();

    const GdkRectangle g = harness::ScreenRect(*form().gauge);
    const int midY = g.y + g.height / 2;
    const std::string avant = fichier("Lina");
    bool checked = false;
    lcl::SetMessageSink([&](const std::string& m) {
        EXPECT_EQ(m, finDePartie);
        EXPECT_EQ(fichier("Lina"), avant) << "recorded after the message";
        EXPECT_FALSE(shown(*form().GroupBox1));
        EXPECT_FALSE(form().Timer2->Enabled());
        EXPECT_EQ(cellsMade(), 0);
        EXPECT_FALSE(shown(*form().Fini)) << "the end panel comes after the message";
        EXPECT_EQ(harness::ScreenPixel(g.x + g.width - 4, midY), lcl::clLime) << "the full bar";
        int black = 0;
        for (int x = g.x; x < g.x + g.width; ++x) black += harness::ScreenPixel(x, midY) == lcl::clBlack;
        EXPECT_GT(black, 0) << "the score over the bar";
        checked = true;
    });
    centiemeTic();
    EXPECT_TRUE(checked);
    EXPECT_EQ(etat(), 'F') << montre();
    const GdkRectangle fini = harness::ScreenRect(*form().Fini);
    EXPECT_EQ(harness::ScreenPixel(fini.x + 10, fini.y + 10), form().Fini->Color());
    const std::vector<std::string> recorded = lignes("Lina");
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_TRUE(finitPar(recorded[3], " -> Niveau 1 (C) 0 à 99 : 2 point(s).")) << recorded[3];
    EXPECT_EQ(score, 0);
}

// The interrupted game's line names the lowered level, and the rise after
// a good game applies to it.
TEST_F(Flow, NiveauPrecedentRecordsTheGameAtTheLowerLevel) {
    struct Case {
        int points, level;
        std::string typeSuite;
    };
    for (const Case& c : {Case{6, 7, "C"}, Case{3, 6, "D"}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points");
        TearDown();
        SetUp();
        choisir("Lina", 7);
        jouer();
        commencer();
        score = c.points;
        form().MenuItem5->Click();
        const std::vector<std::string> recorded = lignes("Lina");
        ASSERT_EQ(recorded.size(), 4u);
        EXPECT_EQ(recorded[1], rtl::IntToStr(c.level));
        EXPECT_TRUE(finitPar(recorded[3], " -> Niveau 6 (C) 0 à 99 : " + rtl::IntToStr(c.points) +
                                              " point(s)."))
            << recorded[3];
        EXPECT_EQ(niveau, c.level);
        EXPECT_EQ(typeSuite, c.typeSuite) << "the next game is prepared at that level";
        EXPECT_EQ(etat(), 'R') << montre();
    }
}

TEST_F(Flow, NiveauPrecedentBeforeCommencerRecordsNothing) {
    choisir("Lina", 4);
    jouer();
    const std::string avant = fichier("Lina");
    form().MenuItem5->Click();
    EXPECT_EQ(niveau, 3);
    EXPECT_EQ(typeSuite, "C") << "prepared at level 3";
    EXPECT_EQ(fichier("Lina"), avant);
    EXPECT_EQ(etat(), 'R') << montre();
}

// The recording is the end's last step: when it fails the end panel is
// already there, and the points wait for another attempt.
TEST_F(Flow, FailedRecordingAtTheEnd) {
    choisir("Lina", 1);
    jouer();
    commencer();
    score = 2;
    std::filesystem::remove(dossierEleves + "Lina");
    std::filesystem::create_directory(dossierEleves + "Lina");
    centiemeTic();
    EXPECT_EQ(messages_, std::vector<std::string>{finDePartie});
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(etat(), 'F') << montre();
    EXPECT_EQ(score, 2);
}

// A pause under way at the end ends on its third tick, here while the
// real message box is open, and makes no row.
TEST_F(Flow, RowFoundRightJustBeforeTheEnd) {
    choisir("Lina", 1);
    aller('W');
    const std::int32_t start = depart4;
    lcl::SetMessageSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_OK, 1500);
    centiemeTic();
    EXPECT_FALSE(form().Timer4->Enabled()) << "the pause ended under the box";
    EXPECT_EQ(depart4, start) << "no row after the end";
    EXPECT_EQ(etat(), 'F') << montre();
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A row scores one point however often it is found right: clicks on
// "Vérifier" during the pause, a double click among them, only start the
// pause's count again; the next row scores a point of its own.
TEST_F(Flow, ARowScoresOnePoint) {
    choisir("Lina", 1);
    aller('W');
    ASSERT_EQ(score, 1);
    const std::vector<std::int32_t> row = valeurs;
    for (int clicks : {1, 2, 1}) {
        attente = 2;
        harness::ClickCentre(*form().BitBtn6, clicks);
        EXPECT_EQ(score, 1) << clicks << " click(s) during the pause";
        EXPECT_EQ(valeurs, row) << "the pause's count started again, the row still there";
        EXPECT_TRUE(form().Timer4->Enabled());
        EXPECT_LT(attente, 2);
    }
    attendreLaPause();
    ASSERT_NE(valeurs, row);
    trouverLaRangee();
    EXPECT_EQ(score, 2);
}

TEST_F(Flow, ChangerDeJoueurDuringThePause) {
    choisir("Lina", 1);
    aller('W');
    const std::int32_t start = depart4;
    form().MenuItem6->Click();
    attendreLaPause();
    EXPECT_EQ(depart4, start) << "no row";
    EXPECT_EQ(etat(), 'E') << montre();
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The pause's row fills the cells that "Niveau précédent" has just made,
// and shows them before "Commencer".
TEST_F(Flow, NiveauPrecedentDuringThePause) {
    choisir("Lina", 3);
    aller('W');
    form().MenuItem5->Click();
    ASSERT_EQ(etat(), 'R') << montre();
    attendreLaPause();
    EXPECT_TRUE(shown(*form().Panel1));
    EXPECT_TRUE(shown(*form().BitBtn8));
    EXPECT_FALSE(form().Timer2->Enabled());
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() == couleurDonnee) {
            EXPECT_EQ(cell(i)->Text(), rtl::IntToStr(valeurs[size_t(i - 1)]));
        }
    commencer();
    EXPECT_EQ(etat(), 'P') << montre();
}

TEST_F(Flow, StartOfAGame) {
    struct Case {
        std::string mode, sens;
        int level;
        std::string texteSens, caption;
    };
    const std::string tu = " Compléter des suites de nombres. Tu es Lina et tu joues ";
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
        choisir("Lina", c.level);
        parametres[0] = c.mode;
        parametres[2] = c.sens;
        score = 7;
        temps = 100;
        dejaEnregistre = 1;
        jouer();
        EXPECT_EQ(dejaEnregistre, 0);
        EXPECT_EQ(score, 7) << "preparing leaves the score";
        EXPECT_EQ(temps, 100);
        dejaEnregistre = 1;
        commencer();
        EXPECT_EQ(dejaEnregistre, 0);
        EXPECT_EQ(texteSens, c.texteSens);
        EXPECT_EQ(form().Caption(), c.caption);
        EXPECT_EQ(couleurJauge, 0xAA10AAu);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(temps, 0);
    }
    const GdkRectangle g = harness::ScreenRect(*form().gauge);
    EXPECT_EQ(harness::ScreenPixel(g.x + g.width - 10, g.y + 10), 0xAA10AAu) << "the empty gauge";
}

// The start-up pause's row fills cells made before it ends.
TEST_F(GameWindow, JouerWithinTheStartUpPause) {
    ASSERT_TRUE(form().Timer4->Enabled()) << "start-up took longer than its pause";
    std::ofstream(dossierEleves + "Lina") << "Ton niveau :\n1\nTes résultats :\n";
    form().ComboBox1->SetText("Lina");
    harness::ClickCentre(*form().BitBtn1);
    ASSERT_TRUE(form().BitBtn8->Visible());
    EXPECT_FALSE(form().Panel1->Visible());
    for (int ms = 0; form().Timer4->Enabled() && ms < 2000; ms += 20) harness::Pump(20);
    EXPECT_TRUE(form().Panel1->Visible());
    EXPECT_TRUE(form().BitBtn8->Visible());
    EXPECT_FALSE(form().Timer2->Enabled());
    EXPECT_EQ(valeurs.size(), 5u);
    const std::int32_t start = depart4;
    harness::ClickCentre(*form().BitBtn8);
    EXPECT_NE(depart4, start) << "Commencer makes the first row";
    EXPECT_TRUE(form().Timer2->Enabled());
}

// "Jouer" stays enabled after a pupil's file fails to load, and plays nobody.
TEST_F(Flow, JouerRefusesAPupilWhoseFileCouldNotBeRead) {
    choisir("Lina", 3);
    std::ofstream(dossierEleves + "Tom") << "Ton niveau :\ndeux\nTes résultats :\n";
    form().ComboBox1->SetText("Tom");
    ASSERT_EQ(errors_, std::vector<std::string>{"\"deux\" is an invalid integer"});
    ASSERT_TRUE(form().BitBtn1->Enabled());
    jouer();
    EXPECT_EQ(etat(), 'E') << montre();
    EXPECT_EQ(messages_, std::vector<std::string>{}) << "silently";

    choisir("Tom", 2);
    jouer();
    EXPECT_EQ(etat(), 'R') << montre();
}

// A failing step ends the handler there; the steps before it stay done.
TEST_F(Flow, ErrorEndsTheHandlerAtItsStep) {
    choisir("Lina", 1);
    aller('F');
    parametres[0] = "oui";
    parametres[4] = "x";
    harness::ClickCentre(*form().BitBtn2);
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    EXPECT_FALSE(shown(*form().Fini));
    EXPECT_TRUE(shown(*form().GroupBox1));
    EXPECT_FALSE(shown(*form().BitBtn8)) << "as it was";
    EXPECT_FALSE(form().Timer2->Enabled());
    EXPECT_EQ(cellsMade(), 0);

    errors_.clear();
    form().MenuItem6->Click();
    ASSERT_EQ(etat(), 'E') << montre();
    form().GroupBox1->Hide();
    jouer();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    EXPECT_TRUE(form().GroupBox1->Visible());
    EXPECT_TRUE(shown(*form().Entree));
    EXPECT_TRUE(form().BitBtn1->Enabled());
}

TEST_F(Flow, VerifierWithoutCellsDoesNothing) {
    choisir("Lina", 0);
    jouer();
    EXPECT_EQ(nbCases, 0);
    commencer();
    form().BitBtn6->Click();
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(form().Timer4->Enabled());
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Whatever a pupil clicks, in whatever order, the row is made once, the
// end panel never hides a prepared game and nothing fails.
TEST_F(Flow, NoSequenceOfCommandsBreaksTheRowOrThePanels) {
    choisir("Lina", 4);
    std::mt19937 draw(2012);
    TForm1& f = form();
    using Action = std::pair<std::function<bool()>, std::function<void()>>;
    const std::vector<Action> actions = {
        {[&] { return reachable(*f.BitBtn1, *f.Entree) && f.BitBtn1->Enabled(); }, [&] { f.BitBtn1->Click(); }},
        {[&] { return reachable(*f.BitBtn8, *f.Entree); }, [&] { f.BitBtn8->Click(); }},
        {[&] { return reachable(*f.BitBtn6, *f.Entree); }, [&] { remplir(); f.BitBtn6->Click(); }},
        {[&] { return reachable(*f.BitBtn6, *f.Entree); }, [&] { remplir(false); f.BitBtn6->Click(); }},
        {[&] { return reachable(*f.BitBtn2, *f.Entree); }, [&] { f.BitBtn2->Click(); }},
        {[&] { return reachable(*f.BitBtn3, *f.Entree); }, [&] { f.BitBtn3->Click(); }},
        {[] { return true; }, [&] { f.MenuItem5->Click(); }},
        {[] { return true; }, [&] { f.MenuItem6->Click(); }},
        {[&] { return f.Timer4->Enabled(); }, [&] { tick(*f.Timer4); }},
        {[&] { return f.Timer2->Enabled(); }, [&] { centiemeTic(); }},
        {[&] { return niveau < 3; }, [&] { niveau += 3; }},
    };
    for (int step = 0; step < 400; ++step) {
        std::vector<const Action*> possible;
        for (const Action& a : actions)
            if (a.first()) possible.push_back(&a);
        const size_t chosen = draw() % possible.size();
        possible[chosen]->second();
        harness::Pump();
        SCOPED_TRACE(testing::Message() << "step " << step << ", action "
                                        << (possible[chosen] - actions.data()));
        ASSERT_EQ(errors_, std::vector<std::string>{});
        const int cells = cellsMade();
        ASSERT_TRUE(cells == 0 || wholeRow()) << montre();
        if (cells > 0) {
            ASSERT_FALSE(shown(*f.Fini)) << montre();
        }
        const char e = etat();
        const bool rowBeforeCommencer = shown(*f.BitBtn8) && !f.Timer2->Enabled() && wholeRow();
        ASSERT_TRUE(e != '?' || rowBeforeCommencer) << montre();
    }
}
