// The row shape from the level table and from a pupil's own parameters.
#include "Harness.h"
#include "lcl/Guard.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

struct Forme {
    int cases, ecart, vides;
    std::string sens, operateur;
    unsigned tick;
    int basse, haute;
};

Forme formeActuelle(TForm1& f) {
    return {nbCases, ecart, pourcentVides, typeSuite, afficherOperateur,
            f.Timer2->Interval(), borneBasse, borneHaute};
}

void expectForme(TForm1& f, const Forme& e) {
    Forme a = formeActuelle(f);
    EXPECT_EQ(a.cases, e.cases);
    EXPECT_EQ(a.ecart, e.ecart);
    EXPECT_EQ(a.vides, e.vides);
    EXPECT_EQ(a.sens, e.sens);
    EXPECT_EQ(a.operateur, e.operateur);
    EXPECT_EQ(a.tick, e.tick);
    EXPECT_EQ(a.basse, e.basse);
    EXPECT_EQ(a.haute, e.haute);
}

int cellCount(TForm1& f) {
    int n = 0;
    while (f.cellule(n + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(GameWindow, LevelsSetTheShapeTheTickAndTheCells) {
    struct Case {
        int level, levelAfter;
        Forme forme;
    };
    const Case cases[] = {
        {1, 1, {5, 1, 40, "C", "oui", 3000, 0, 99}},
        {52, 52, {8, 4, 60, "D", "non", 3800, 0, 999}},
        {53, 52, {8, 4, 60, "D", "non", 3800, 0, 999}},
        {200, 52, {8, 4, 60, "D", "non", 3800, 0, 999}},
        {13, 13, {8, 5, 60, "C", "oui", 3400, 0, 99}},
    };
    for (const Case& c : cases) {
        niveau = c.level;
        form().leniveau();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(niveau, c.levelAfter);
        expectForme(form(), c.forme);
        EXPECT_EQ(cellCount(form()), c.forme.cases);
        EXPECT_EQ(valeurs.size(), size_t(c.forme.cases));
        form().effacerCases(nbCases);
    }
}

TEST_F(GameWindow, LevelZeroOrBelowKeepsTheLastCountStepAndPercent) {
    for (int level : {0, -3}) {
        niveau = level;
        form().leniveau();
        expectForme(form(), {0, 1, 40, "C", "oui", 3000, 0, 99});
        EXPECT_EQ(cellCount(form()), 0);
    }
    niveau = 13;
    form().leniveau();
    form().effacerCases(nbCases);
    niveau = 0;
    form().leniveau();
    expectForme(form(), {8, 5, 60, "C", "oui", 3000, 0, 99});
    EXPECT_EQ(cellCount(form()), 8);
}

TEST_F(GameWindow, IndividualParametersSetTheShapeAndKeepTheTick) {
    niveau = 49;
    form().leniveau();
    form().effacerCases(nbCases);
    parametres = {"NON", "anything", "c", "3", "6", "50", "10", "99", "Oui"};
    form().differenciation();
    expectForme(form(), {6, 3, 50, "c", "Oui", 3800, 10, 99});
    EXPECT_EQ(cellCount(form()), 0) << "no cells are made here";

    form().miseEnPlace(nbCases);
    form().proposer1();
    EXPECT_TRUE(std::is_sorted(valeurs.rbegin(), valeurs.rend())) << "\"c\" is not \"C\"";
    EXPECT_GT(valeurs.front(), valeurs.back());
    EXPECT_FALSE(form().Label2->Visible()) << "\"Oui\" is not \"oui\"";
}

// A refused text stops at its entry: what came before stays.
TEST_F(GameWindow, AParameterThatIsNoNumberStopsAtItsEntry) {
    for (const std::string bad : {"6a", ""}) {
        typeSuite = "C";
        nbCases = 5;
        parametres = {"oui", "1", "D", "2", bad, "60", "0", "99", "oui"};
        errors_.clear();
        lcl::RunHandler([&] { form().differenciation(); });
        EXPECT_EQ(errors_, std::vector<std::string>{"\"" + bad + "\" is an invalid integer"});
        EXPECT_EQ(typeSuite, "D");
        EXPECT_EQ(nbCases, 5);
        EXPECT_EQ(ecart, 1);
    }
}

// What only a hand-edited file holds is made playable; what the panel
// writes passes unchanged.
TEST_F(GameWindow, HandEditedCountsAndStepsArePlayable) {
    struct Case {
        std::string cases, ecart;
        int nbCases, ecart_;
    };
    for (const Case& c : {Case{"5", "1", 5, 1}, Case{"8", "10", 8, 10}, Case{"-4", "2", 0, 2},
                          Case{"12", "-3", 8, 3}, Case{"0", "0", 0, 0}}) {
        parametres = {"oui", "1", "C", c.ecart, c.cases, "60", "0", "99", "oui"};
        form().differenciation();
        EXPECT_EQ(nbCases, c.nbCases) << c.cases;
        EXPECT_EQ(ecart, c.ecart_) << c.ecart;
    }
}
