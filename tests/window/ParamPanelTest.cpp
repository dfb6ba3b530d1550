// The parameter panel on the real window: opened from the game menu,
// filled from the pupil's parameters, and left by its three buttons.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "Harness.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Conversions.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

const std::string garde = "Il faut choisir un joueur\ret entrer dans le jeu.";
const std::string choisissez = "Choisissez un joueur SVP.";
const Parametres nouveauJoueur = {"non", "1", "C", "1", "5", "40", "0", "99", "oui"};

std::string lire(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string enLignes(const Parametres& p) {
    std::string s;
    for (const std::string& v : p) s += v + "\n";
    return s;
}

std::vector<std::string> lignes(const std::string& path) {
    std::vector<std::string> all;
    std::istringstream in(lire(path));
    for (std::string l; std::getline(in, l);) all.push_back(l);
    return all;
}

bool shown(const lcl::TControl& c) {
    for (const lcl::TControl* p = &c; p; p = p->Parent())
        if (!p->Visible()) return false;
    return true;
}

class Panel : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        finirLaPause();
    }

    static std::string fichierEleve(const std::string& nom) { return dossierEleves + nom; }
    static std::string fichierParam(const std::string& nom) { return dossierParam + nom + ".param"; }

    // A pupil's two files written, then the pupil chosen in the pupil list.
    void choisir(const std::string& nom, int level, const Parametres& p = nouveauJoueur) {
        std::ofstream(fichierEleve(nom)) << "Ton niveau :\n" << level << "\nTes résultats :\n";
        std::ofstream(fichierParam(nom)) << enLignes(p);
        form().ComboBox1->SetText(nom);
        harness::Pump();
        ASSERT_EQ(joueur, nom);
        ASSERT_EQ(parametres, p);
    }

    void jouer() { harness::ClickCentre(*form().BitBtn1); }
    void commencer() { harness::ClickCentre(*form().BitBtn8); }
    void ouvrir() { form().MenuItem8->Click(); harness::Pump(); }
    void differencier() { harness::ClickCentre(*form().BitBtn10); }
    void nePasDifferencier() { harness::ClickCentre(*form().BitBtn5); }
    void rienChanger() { harness::ClickCentre(*form().BitBtn7); }

    static void tick(lcl::TTimer& timer) {
        lcl::RunHandler([&] { timer.OnTimer(&timer); });
        harness::Pump();
    }
    void finirLaPause() {
        while (form().Timer4->Enabled()) tick(*form().Timer4);
    }
    void finirLaPartie() {
        temps = 99;
        tick(*form().Timer2);
        messages_.clear();
    }
    void trouverLaRangee() {
        for (int i = 1; i <= nbCases; ++i)
            if (cell(i)->Color() != couleurDonnee) cell(i)->SetText(rtl::IntToStr(valeurs[size_t(i - 1)]));
        harness::ClickCentre(*form().BitBtn6);
    }

    // State R: the row prepared, "Commencer" shown, the clock stopped.
    bool pret() {
        TForm1& f = form();
        return !shown(*f.Param) && !shown(*f.Fini) && shown(*f.GroupBox1) && nbCases > 0 &&
               wholeRow() && shown(*f.BitBtn8) && !shown(*f.BitBtn6) && !f.Timer2->Enabled();
    }
    // State Q: the panel over the stopped game.
    bool parametresMontres() {
        TForm1& f = form();
        return shown(*f.Param) && !f.Timer2->Enabled() && !shown(*f.BitBtn6);
    }

    // What the panel shows, in the order of its parameters.
    std::vector<std::string> panneau() {
        TForm1& f = form();
        return {rtl::IntToStr(f.ComboBox3->ItemIndex()), f.ComboBox3->Text(), f.ComboBox2->Text(),
                rtl::IntToStr(f.TrackBar1->Position()), f.Label7->Caption(),
                rtl::IntToStr(f.TrackBar2->Position()), f.Label6->Caption(), f.Edit3->Text(),
                f.Edit4->Text(), f.ComboBox4->Text()};
    }

    // Moves the keyboard to the direction box, which does nothing when left.
    void focusAilleurs() { harness::Focus(*form().ComboBox3); }
};

}  // namespace

TEST_F(Panel, ANewPupilsParametersShownThenAppliedUnchanged) {
    form().Edit2->SetText("Lina");
    harness::ClickCentre(*form().Button5);
    form().ComboBox1->SetText("Lina");
    harness::Pump();
    jouer();
    ASSERT_TRUE(pret());
    ouvrir();
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(panneau(), (std::vector<std::string>{"0", "Croissante", "1", "5", "5", "5", "40 %", "0",
                                                   "99", "oui"}));
    EXPECT_EQ(messages_, std::vector<std::string>{});

    differencier();
    EXPECT_EQ(lire(fichierParam("Lina")), "oui\n1\nC\n1\n5\n50\n0\n99\noui\n");
    EXPECT_TRUE(pret());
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
    choisir("Lina", 3);
    jouer();
    for (const Case& c : cases) {
        SCOPED_TRACE(enLignes(c.stored));
        parametres = c.stored;
        ouvrir();
        EXPECT_EQ(panneau(), c.shown);
        focusAilleurs();
        differencier();
        EXPECT_EQ(parametres, c.readBack);
        EXPECT_EQ(lire(fichierParam("Lina")), enLignes(c.readBack));
        EXPECT_TRUE(pret());
        EXPECT_EQ(nbCases, rtl::StrToInt(c.readBack[4]));
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Values applied as a hand-edited file gave them, no field left: the range
// rule has not run, and still every row can be drawn and typed.
TEST_F(Panel, ARangeTooNarrowForTheRowStillPlays) {
    choisir("Lina", 3);
    jouer();
    for (const Parametres& p : {Parametres{"non", "1", "C", "5", "8", "60", "50", "60", "oui"},
                                Parametres{"non", "1", "D", "9", "8", "60", "-20", "5", "oui"},
                                Parametres{"non", "1", "C", "99", "8", "70", "990", "999", "oui"}}) {
        SCOPED_TRACE(enLignes(p));
        parametres = p;
        ouvrir();
        focusAilleurs();
        differencier();
        ASSERT_TRUE(pret());
        EXPECT_EQ(parametres[7], p[7]) << "applied as shown";
        for (int game = 0; game < 3; ++game) {
            commencer();
            for (int i = 1; i <= nbCases; ++i) {
                EXPECT_GE(valeurs[size_t(i - 1)], 0);
                EXPECT_GE(cell(i)->MaxLength(), int(rtl::IntToStr(valeurs[size_t(i - 1)]).size()));
            }
            trouverLaRangee();
            finirLaPause();
            EXPECT_EQ(score, 1);
            ouvrir();
            rienChanger();
            finirLaPartie();
            harness::ClickCentre(*form().BitBtn2);
        }
    }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Only "Croissante", exactly, reads back as an increasing direction.
TEST_F(Panel, TheDirectionTypedOrChosen) {
    choisir("Lina", 3);
    jouer();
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
        parametres[2] = c.entry == "C" ? "D" : "C";
        ouvrir();
        c.set();
        differencier();
        EXPECT_EQ(parametres[2], c.entry) << form().ComboBox3->Text();
        EXPECT_EQ(typeSuite, c.entry);
    }
}

// The game so far is recorded when the panel opens; "Ne rien changer" takes
// it up where it stopped, scoring from 0.
TEST_F(Panel, OpeningDuringAGameRecordsItThenNeRienChangerResumesIt) {
    choisir("Lina", 3);
    jouer();
    commencer();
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

    ouvrir();
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(score, 0);
    const std::vector<std::string> file = lignes(fichierEleve("Lina"));
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[1], "4") << "more than 5 points raise the level";
    EXPECT_TRUE(file[3].ends_with(" 7 point(s).")) << file[3];

    rienChanger();
    EXPECT_FALSE(shown(*form().Param));
    EXPECT_TRUE(form().Timer2->Enabled());
    EXPECT_TRUE(shown(*form().BitBtn6));
    EXPECT_FALSE(shown(*form().BitBtn8));
    EXPECT_EQ(temps, 40);
    EXPECT_EQ(valeurs, row);
    for (int i = 1; i <= nbCases; ++i) {
        EXPECT_EQ(cell(i)->Text(), cells[size_t(i - 1)].first) << i;
        EXPECT_EQ(cell(i)->Color(), cells[size_t(i - 1)].second) << i;
    }
    tick(*form().Timer2);
    EXPECT_EQ(temps, 41);
    trouverLaRangee();
    EXPECT_EQ(score, 1);
    EXPECT_EQ(lignes(fichierEleve("Lina")), file) << "recorded once";
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// The part of a tick that ran before the pause is not counted.
TEST_F(Panel, TheClockResumesOnAFullTick) {
    choisir("Lina", 3);
    jouer();
    form().Timer2->SetInterval(400);
    commencer();
    harness::Pump(300);
    ouvrir();
    harness::Pump(300);
    EXPECT_EQ(temps, 0);
    // The clock resumes during the click, so no sooner than this: taken
    // after it, the time would leave out what the click took on a busy machine.
    const auto resumed = std::chrono::steady_clock::now();
    rienChanger();
    while (temps == 0 && std::chrono::steady_clock::now() - resumed < std::chrono::seconds(2))
        harness::Pump(5);
    const auto waited = std::chrono::steady_clock::now() - resumed;
    EXPECT_EQ(temps, 1);
    EXPECT_GE(waited, std::chrono::milliseconds(380));
}

// The panel is not read: what was changed on it is lost, and the game is
// prepared from the level table.
TEST_F(Panel, NePasDifferencierDropsThePanelsChanges) {
    const Parametres own = {"oui", "1", "D", "2", "7", "60", "10", "90", "non"};
    choisir("Lina", 3, own);
    jouer();
    ASSERT_EQ(nbCases, 7);
    commencer();
    ouvrir();
    harness::Focus(*form().Edit3);
    harness::Type("20");
    form().TrackBar1->SetPosition(5);
    form().ComboBox4->SetText("oui");
    form().ComboBox3->SetItemIndex(0);
    focusAilleurs();

    nePasDifferencier();
    Parametres expected = own;
    expected[0] = "non";
    EXPECT_EQ(parametres, expected);
    EXPECT_EQ(lire(fichierParam("Lina")), enLignes(expected));
    EXPECT_TRUE(pret());
    EXPECT_EQ(nbCases, 5) << "level 3's row";
    EXPECT_EQ(typeSuite, "C");
    EXPECT_EQ(borneBasse, 0);

    commencer();
    EXPECT_TRUE(form().Timer2->Enabled());
    EXPECT_TRUE(shown(*form().Panel1));
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() == couleurDonnee) {
            EXPECT_EQ(cell(i)->Text(), rtl::IntToStr(valeurs[size_t(i - 1)]));
        }
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(Panel, NeRienChangerWithoutAGameUnderWay) {
    choisir("Lina", 3);
    jouer();
    ouvrir();
    rienChanger();
    EXPECT_TRUE(form().Timer2->Enabled()) << "before the first game: the clock from 0";
    EXPECT_EQ(temps, 0);
    EXPECT_TRUE(shown(*form().BitBtn6));
    EXPECT_TRUE(shown(*form().BitBtn8));
    tick(*form().Timer2);
    EXPECT_EQ(temps, 1);
    // "Vérifier" lies under "Commencer", which starts a game as usual.
    harness::ClickCentre(*form().BitBtn6);
    EXPECT_FALSE(shown(*form().BitBtn8));
    EXPECT_EQ(temps, 0);
    EXPECT_TRUE(shown(*form().Panel1));

    finirLaPartie();
    ASSERT_TRUE(shown(*form().Fini));
    ouvrir();
    EXPECT_TRUE(parametresMontres());
    EXPECT_FALSE(shown(*form().Fini)) << "the end panel would cover the fields";
    rienChanger();
    EXPECT_TRUE(shown(*form().Fini));
    EXPECT_FALSE(shown(*form().GroupBox1));
    EXPECT_FALSE(form().Timer2->Enabled());
    EXPECT_FALSE(shown(*form().BitBtn6));
    EXPECT_EQ(cellsMade(), 0);

    harness::ClickCentre(*form().BitBtn2);  // "Continuer": temps stays 100
    ASSERT_TRUE(pret());
    ouvrir();
    rienChanger();
    EXPECT_TRUE(pret());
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
        choisir("Lina", 3, {"oui", "1", "C", "3", "8", "60", "0", "99", "oui"});
        jouer();
        commencer();
        finirLaPartie();
        ouvrir();
        harness::ClickCentre(button);
        EXPECT_TRUE(pret());
        EXPECT_EQ(nbCases, name == "BitBtn10" ? 8 : 5);
        commencer();
        EXPECT_TRUE(shown(*form().Panel1));
        EXPECT_TRUE(wholeRow());
        EXPECT_EQ(errors_, std::vector<std::string>{});
    }
}

// A second opening shows the parameters, not what the first one changed.
TEST_F(Panel, OpeningTwice) {
    choisir("Lina", 3);
    jouer();
    ouvrir();
    const std::vector<std::string> filled = panneau();
    form().ComboBox3->SetItemIndex(1);
    form().ComboBox2->SetText("7");
    form().TrackBar1->SetPosition(8);
    form().TrackBar2->SetPosition(7);
    form().Edit3->SetText("3");
    form().Edit4->SetText("600");
    form().ComboBox4->SetText("non");
    EXPECT_EQ(form().Label6->Caption(), "70 %");
    ouvrir();
    EXPECT_EQ(panneau(), filled);
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(parametres, nouveauJoueur);
}

TEST_F(Panel, TheGuardAndAPupilWhoseFileWentAway) {
    choisir("Lina", 3);
    ouvrir();
    EXPECT_EQ(messages_, std::vector<std::string>{garde});
    EXPECT_FALSE(form().Param->Visible());

    messages_.clear();
    jouer();
    commencer();
    ouvrir();
    rienChanger();
    const std::vector<std::string> filled = panneau();
    parametres[7] = "66";
    std::filesystem::remove(fichierEleve("Lina"));
    ouvrir();
    EXPECT_EQ(messages_, std::vector<std::string>{choisissez});
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(panneau(), filled) << "the panel is not filled";
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// A failing step ends the handler there: the panel stays shown and the next
// press, once the cause is gone, goes through.
TEST_F(Panel, FailuresLeaveThePanelShown) {
    choisir("Lina", 3);
    jouer();
    ouvrir();
    const std::vector<std::string> filled = panneau();
    parametres[2] = "D";
    parametres[3] = "4";
    parametres[4] = "x";
    ouvrir();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
    std::vector<std::string> partly = filled;
    partly[0] = "1", partly[1] = "Décroissante", partly[2] = "4";
    EXPECT_EQ(panneau(), partly);
    EXPECT_TRUE(parametresMontres());

    parametres = nouveauJoueur;
    errors_.clear();
    ouvrir();
    const std::string saved = lire(fichierParam("Lina"));
    form().Edit3->SetText("a");
    focusAilleurs();
    errors_.clear();
    differencier();
    EXPECT_EQ(errors_, std::vector<std::string>{"\"a\" is an invalid integer"});
    EXPECT_EQ(lire(fichierParam("Lina")), saved);
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(cellsMade(), 0);
    EXPECT_EQ(parametres[0], "oui");
    EXPECT_EQ(parametres[6], "a");

    form().Edit3->SetText("0");
    std::filesystem::remove(fichierParam("Lina"));
    std::filesystem::create_directory(fichierParam("Lina"));
    errors_.clear();
    differencier();
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(parametresMontres());
    EXPECT_EQ(cellsMade(), 0) << "no game prepared";

    std::filesystem::remove(fichierParam("Lina"));
    errors_.clear();
    differencier();
    EXPECT_EQ(errors_, std::vector<std::string>{});
    EXPECT_EQ(lire(fichierParam("Lina")), "oui\n1\nC\n1\n5\n50\n0\n99\noui\n");
    EXPECT_TRUE(pret());
}

// A row found right just before the panel opens comes due under it, and
// fills the row that an applying button has made meanwhile.
TEST_F(Panel, ThePendingRowFillsTheNewCells) {
    choisir("Lina", 3);
    jouer();
    commencer();
    trouverLaRangee();
    ASSERT_TRUE(form().Timer4->Enabled());
    ouvrir();
    differencier();
    ASSERT_TRUE(pret());
    for (int ms = 0; form().Timer4->Enabled() && ms < 2000; ms += 20) harness::Pump(20);
    EXPECT_TRUE(shown(*form().Panel1));
    EXPECT_TRUE(pret());
    EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Whatever is clicked, in whatever order, each cell exists once, no game
// is prepared under the end panel and nothing fails.
TEST_F(Panel, NoSequenceOfCommandsMakesARowTwice) {
    choisir("Lina", 4, {"oui", "1", "D", "2", "6", "60", "0", "99", "oui"});
    TForm1& f = form();
    auto reachable = [&](lcl::TControl& c) { return shown(c) && (!shown(*f.Entree) || c.Parent() == f.Entree); };
    using Action = std::pair<std::function<bool()>, std::function<void()>>;
    const std::vector<Action> actions = {
        {[&] { return reachable(*f.BitBtn1) && f.BitBtn1->Enabled(); }, [&] { f.BitBtn1->Click(); }},
        {[&] { return reachable(*f.BitBtn8) && !shown(*f.Param); }, [&] { f.BitBtn8->Click(); }},
        {[&] { return reachable(*f.BitBtn6) && !shown(*f.Param); }, [&] { trouverLaRangee(); }},
        {[&] { return reachable(*f.BitBtn2); }, [&] { f.BitBtn2->Click(); }},
        {[&] { return reachable(*f.BitBtn3); }, [&] { f.BitBtn3->Click(); }},
        {[&] { return reachable(*f.BitBtn10); }, [&] { f.BitBtn10->Click(); }},
        {[&] { return reachable(*f.BitBtn5); }, [&] { f.BitBtn5->Click(); }},
        {[&] { return reachable(*f.BitBtn7); }, [&] { f.BitBtn7->Click(); }},
        {[] { return true; }, [&] { f.MenuItem5->Click(); }},
        {[] { return true; }, [&] { f.MenuItem6->Click(); }},
        {[] { return true; }, [&] { f.MenuItem8->Click(); }},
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
            ASSERT_FALSE(shown(*f.Fini));
        }
        if (shown(*f.Param) && !shown(*f.Entree)) {
            ASSERT_FALSE(f.Timer2->Enabled());
        }
    }
}
