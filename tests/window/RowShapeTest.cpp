// The row shape from the level table and from a pupil's own parameters.
#include "Harness.h"
#include "lcl/Guard.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

// Snapshot of the globals that a level or a pupil's parameters set: cell count, step, percent of
// empty cells, direction, operator flag, Timer2 interval and the two bounds, in the order
// formeActuelle fills them.
struct Forme {
    int cases, ecart, vides;
    std::string sens, operateur;
    unsigned tick;
    int basse, haute;
};

// Reads the shared globals and the form's Timer2 interval together, so one comparison covers
// everything a level changes.
Forme formeActuelle(TForm1& f) {
    return {nbCases, ecart, pourcentVides, typeSuite, afficherOperateur,
            f.Timer2->Interval(), borneBasse, borneHaute};
}

// Compares field by field rather than as a whole, so a failure names the one value that differs.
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

// Asks for cells 1, 2, 3 and so on until cellule returns null, so the count is right only while
// the cells are numbered from 1 with no gap.
int cellCount(TForm1& f) {
    int n = 0;
    while (f.cellule(n + 1)) ++n;
    return n;
}

}  // namespace

// Levels above 52 are brought down to 52: 53 and 200 leave niveau at 52 with level 52's shape.
// leniveau also makes the cells and fills valeurs with one entry per cell.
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
        // The trace is added after leniveau, so it labels only the checks that follow.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(niveau, c.levelAfter);
        expectForme(form(), c.forme);
        EXPECT_EQ(cellCount(form()), c.forme.cases);
        EXPECT_EQ(valeurs.size(), size_t(c.forme.cases));
        // Erasing the row before the next case keeps cellCount from counting cells left by an
        // earlier level.
        form().effacerCases(nbCases);
    }
}

// The whole level table, row by row as the levels are played: the shape,
// the tick, and the given and empty cells of a row made from it.
TEST_F(GameWindow, EveryLevelPlaysItsRowOfTheTable) {
    struct Level {
        int level, cases, step, percent;
        char sens;
        std::string operateur;
        unsigned tick;
        int haute, given, empty;
    };
    // In every row given plus empty equals the count, and the empty count is the percent of the
    // count rounded up: 7 cells at 60 % give 4.2, so 5 empty and 2 given; 8 at 70 % give 5.6, so 6
    // empty and 2 given.
    const Level table[] = {
        { 1, 5,  1, 40, 'C', "oui", 3000,  99, 3, 2},
        { 2, 5,  1, 40, 'D', "oui", 3000,  99, 3, 2},
        { 3, 5,  2, 40, 'C', "oui", 3000,  99, 3, 2},
        { 4, 5,  2, 40, 'D', "oui", 3000,  99, 3, 2},
        { 5, 7,  1, 60, 'C', "oui", 3000,  99, 2, 5},
        { 6, 7,  1, 60, 'D', "oui", 3000,  99, 2, 5},
        { 7, 7,  2, 60, 'C', "non", 3000,  99, 2, 5},
        { 8, 7,  2, 60, 'D', "non", 3000,  99, 2, 5},
        { 9, 6,  5, 50, 'C', "oui", 3200,  99, 3, 3},
        {10, 6,  5, 50, 'D', "oui", 3200,  99, 3, 3},
        {11, 6, 10, 50, 'C', "oui", 3200,  99, 3, 3},
        {12, 6, 10, 50, 'D', "oui", 3200,  99, 3, 3},
        {13, 8,  5, 60, 'C', "oui", 3400,  99, 3, 5},
        {14, 8,  5, 60, 'D', "oui", 3400,  99, 3, 5},
        {15, 8, 10, 60, 'C', "non", 3400,  99, 3, 5},
        {16, 8, 10, 60, 'D', "non", 3400,  99, 3, 5},
        {17, 7,  3, 60, 'C', "oui", 3200,  99, 2, 5},
        {18, 7,  3, 60, 'D', "oui", 3200,  99, 2, 5},
        {19, 7,  4, 60, 'C', "oui", 3200,  99, 2, 5},
        {20, 7,  4, 60, 'D', "oui", 3200,  99, 2, 5},
        {21, 8,  6, 60, 'C', "oui", 3600,  99, 3, 5},
        {22, 8,  6, 60, 'D', "oui", 3600,  99, 3, 5},
        {23, 8,  7, 60, 'C', "oui", 3600,  99, 3, 5},
        {24, 8,  7, 60, 'D', "oui", 3600,  99, 3, 5},
        {25, 8,  8, 60, 'C', "oui", 3600,  99, 3, 5},
        {26, 8,  8, 60, 'D', "oui", 3600,  99, 3, 5},
        {27, 8,  9, 60, 'C', "oui", 3600,  99, 3, 5},
        {28, 8,  9, 60, 'D', "oui", 3600,  99, 3, 5},
        {29, 8,  1, 60, 'C', "oui", 3400, 199, 3, 5},
        {30, 8,  1, 60, 'D', "oui", 3200, 199, 3, 5},
        {31, 8,  2, 60, 'C', "non", 3200, 199, 3, 5},
        {32, 8,  2, 60, 'D', "non", 3200, 199, 3, 5},
        {33, 8,  5, 60, 'C', "non", 3400, 199, 3, 5},
        {34, 8,  5, 60, 'D', "non", 3400, 199, 3, 5},
        {35, 8, 10, 60, 'C', "non", 3200, 199, 3, 5},
        {36, 8, 10, 60, 'D', "non", 3200, 199, 3, 5},
        {37, 8,  3, 60, 'C', "non", 3400, 199, 3, 5},
        {38, 8,  3, 60, 'D', "non", 3400, 199, 3, 5},
        {39, 8,  4, 60, 'C', "non", 3400, 199, 3, 5},
        {40, 8,  4, 60, 'D', "non", 3400, 199, 3, 5},
        {41, 8,  1, 70, 'C', "oui", 3400, 999, 2, 6},
        {42, 8,  1, 70, 'D', "oui", 3400, 999, 2, 6},
        {43, 8,  2, 70, 'C', "oui", 3400, 999, 2, 6},
        {44, 8,  2, 70, 'D', "oui", 3400, 999, 2, 6},
        {45, 8,  5, 70, 'C', "non", 3600, 999, 2, 6},
        {46, 8,  5, 70, 'D', "non", 3600, 999, 2, 6},
        {47, 8, 10, 70, 'C', "non", 3600, 999, 2, 6},
        {48, 8, 10, 70, 'D', "non", 3600, 999, 2, 6},
        {49, 8,  3, 70, 'C', "non", 3800, 999, 2, 6},
        {50, 8,  3, 60, 'D', "non", 3800, 999, 3, 5},
        {51, 8,  4, 70, 'C', "non", 3800, 999, 2, 6},
        {52, 8,  4, 60, 'D', "non", 3800, 999, 3, 5},
    };
    // Guards that the table keeps exactly one row for each level from 1 to 52.
    ASSERT_EQ(std::size(table), 52u);
    for (const Level& l : table) {
        SCOPED_TRACE(testing::Message() << "level " << l.level);
        niveau = l.level;
        form().leniveau();
        // The lower bound is 0 at every level, so only the upper bound is listed in the table.
        expectForme(form(), {l.cases, l.step, l.percent, std::string(1, l.sens), l.operateur,
                             l.tick, 0, l.haute});
        // proposer1 decides which cells are given; a given cell is read-only, so summing ReadOnly
        // over cells 1 to nbCases counts them.
        form().proposer1();
        int given = 0;
        for (int i = 1; i <= nbCases; ++i) given += form().cellule(i)->ReadOnly();
        EXPECT_EQ(given, l.given);
        EXPECT_EQ(nbCases - given, l.empty);
        form().effacerCases(nbCases);
    }
}

// A level of 0 or below puts back the tick of 3000, direction "C", operator "oui" and bounds 0 to
// 99, but keeps the count, step and percent it finds.
TEST_F(GameWindow, LevelZeroOrBelowKeepsTheLastCountStepAndPercent) {
    // On the fixture's fresh state the count is 0, so this level makes no cells.
    for (int level : {0, -3}) {
        niveau = level;
        form().leniveau();
        expectForme(form(), {0, 1, 40, "C", "oui", 3000, 0, 99});
        EXPECT_EQ(cellCount(form()), 0);
    }
    niveau = 13;
    form().leniveau();
    // Level 13's cells are erased here, so the 8 counted at the end are made by the level-0 call
    // itself.
    form().effacerCases(nbCases);
    niveau = 0;
    form().leniveau();
    // Count 8, step 5 and percent 60 survive from level 13, while the tick drops from 3400 to
    // 3000.
    expectForme(form(), {8, 5, 60, "C", "oui", 3000, 0, 99});
    EXPECT_EQ(cellCount(form()), 8);
}

// Level 49 sets the tick to 3800; differenciation takes the shape from the parametres entries and
// leaves the tick alone.
TEST_F(GameWindow, IndividualParametersSetTheShapeAndKeepTheTick) {
    niveau = 49;
    form().leniveau();
    form().effacerCases(nbCases);
    parametres = {"NON", "anything", "c", "3", "6", "50", "10", "99", "Oui"};
    form().differenciation();
    // The texts are copied exactly as written: direction from entry 2, step from 3, count from 4,
    // percent from 5, bounds from 6 and 7, operator from 8.
    expectForme(form(), {6, 3, 50, "c", "Oui", 3800, 10, 99});
    EXPECT_EQ(cellCount(form()), 0) << "no cells are made here";

    // differenciation makes no cells, so miseEnPlace must build them before proposer1 can fill a
    // row.
    form().miseEnPlace(nbCases);
    form().proposer1();
    // Any direction other than exactly "C" makes a falling row; front greater than back shows that
    // it falls and is not flat.
    EXPECT_TRUE(std::is_sorted(valeurs.rbegin(), valeurs.rend())) << "\"c\" is not \"C\"";
    EXPECT_GT(valeurs.front(), valeurs.back());
    // Only the exact text "oui" shows the operator label.
    EXPECT_FALSE(form().Label2->Visible()) << "\"Oui\" is not \"oui\"";
}

// A refused text stops at its entry: what came before stays.
TEST_F(GameWindow, AParameterThatIsNoNumberStopsAtItsEntry) {
    // Both a number with a trailing letter and an empty text are refused by the count's
    // conversion.
    for (const std::string bad : {"6a", ""}) {
        typeSuite = "C";
        nbCases = 5;
        parametres = {"oui", "1", "D", "2", bad, "60", "0", "99", "oui"};
        errors_.clear();
        // The refused conversion's message is expected in errors_, and the values set before it
        // must stay.
        lcl::RunHandler([&] { form().differenciation(); });
        EXPECT_EQ(errors_, std::vector<std::string>{"\"" + bad + "\" is an invalid integer"});
        // The direction is copied before any conversion, so "D" is kept although the count is
        // refused.
        EXPECT_EQ(typeSuite, "D");
        EXPECT_EQ(nbCases, 5);
        // The step is converted after the count, so the step's "2" is never applied and ecart
        // stays 1.
        EXPECT_EQ(ecart, 1);
    }
}

// The conversions run in the order of the count, the step, the percent and
// the two bounds: a refused entry leaves itself and every later one
// unapplied, and the direction, copied first, is set in every case.
TEST_F(GameWindow, ConversionsRunInTheirOrder) {
    // The parameter indices in the order their conversions run; each pass refuses one of them.
    const std::size_t order[] = {parametre::nbCases, parametre::ecart, parametre::pourcentVides,
                                 parametre::borneBasse, parametre::borneHaute};
    for (std::size_t refused : order) {
        SCOPED_TRACE(testing::Message() << "entry " << refused << " refused");
        typeSuite = "C", nbCases = 5, ecart = 1, pourcentVides = 40;
        borneBasse = 0, borneHaute = 99, afficherOperateur = "oui";
        parametres = {"oui", "1", "D", "2", "6", "50", "10", "90", "non"};
        // Exactly one entry becomes non-numeric per pass, so a single error message is expected.
        parametres[refused] = "x";
        errors_.clear();
        lcl::RunHandler([&] { form().differenciation(); });
        EXPECT_EQ(errors_, std::vector<std::string>{"\"x\" is an invalid integer"});
        bool reached = true;
        // True for every entry before the refused one and false from it on; once reached is false
        // it stays false, so the checks below must call it in conversion order. With the step
        // refused, the count is 6 while the step stays 1 and the percent 40.
        auto applied = [&](std::size_t entry) {
            if (entry == refused) reached = false;
            return reached;
        };
        EXPECT_EQ(typeSuite, "D");
        EXPECT_EQ(nbCases, applied(parametre::nbCases) ? 6 : 5);
        EXPECT_EQ(ecart, applied(parametre::ecart) ? 2 : 1);
        EXPECT_EQ(pourcentVides, applied(parametre::pourcentVides) ? 50 : 40);
        EXPECT_EQ(borneBasse, applied(parametre::borneBasse) ? 10 : 0);
        EXPECT_EQ(borneHaute, applied(parametre::borneHaute) ? 90 : 99);
        EXPECT_EQ(afficherOperateur, "oui") << "the operator, copied last, is not reached";
    }
}

// What only a hand-edited file holds is made playable; what the panel
// writes passes unchanged.
TEST_F(GameWindow, HandEditedCountsAndStepsArePlayable) {
    // A count below 0 becomes 0 and one above 8 becomes 8; a negative step loses its sign; 0 for
    // both passes unchanged.
    struct Case {
        std::string cases, ecart;
        int nbCases, ecart_;
    };
    for (const Case& c : {Case{"5", "1", 5, 1}, Case{"8", "10", 8, 10}, Case{"-4", "2", 0, 2},
                          Case{"12", "-3", 8, 3}, Case{"0", "0", 0, 0}}) {
        // The step goes in entry 3 and the count in entry 4, the same places the earlier tests
        // use.
        parametres = {"oui", "1", "C", c.ecart, c.cases, "60", "0", "99", "oui"};
        form().differenciation();
        EXPECT_EQ(nbCases, c.nbCases) << c.cases;
        EXPECT_EQ(ecart, c.ecart_) << c.ecart;
    }
}
