// Making rows and checking them, on the real window.
#include <cstdlib>
#include <set>

#include "Harness.h"
#include "rtl/Conversions.h"
#include "rtl/Random.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

// Fixture helpers that set up a row the way a game does, find its given cells and fill the open
// ones.
class Rows : public GameWindow {
protected:
    // A row's cells made as a game prepares them; making them seeds the
    // generator from the clock, here pinned to the given seed.
    void prepare(int cases, int step, int percent, const std::string& sens, int basse, int haute,
                 std::uint32_t seed = 1234) {
        // The old row is erased with the old nbCases before the count is replaced; erasing after
        // the assignment would use the new count and could leave cells behind.
        form().effacerCases(nbCases);
        nbCases = cases;
        ecart = step;
        pourcentVides = percent;
        typeSuite = sens;
        borneBasse = basse;
        borneHaute = haute;
        form().Entree->Hide();
        form().GroupBox1->Show();
        // Pinning the seed makes the draws that follow miseEnPlace repeat from run to run.
        rtl::PinRandomizeSeed(seed);
        form().miseEnPlace(nbCases);
    }

    // Given cells are told apart by their colour; the list holds 1-based cell numbers.
    std::vector<int> given() {
        std::vector<int> cells;
        for (int i = 1; i <= nbCases; ++i)
            if (cell(i)->Color() == couleurDonnee) cells.push_back(i);
        return cells;
    }

    // Types the expected numbers into the open cells.
    void fillIn(int except = 0) {
        // Cell i gets valeurs[i - 1]; passing except leaves that one cell as it is, and the
        // default 0 matches no cell, so every open cell is filled.
        for (int i = 1; i <= nbCases; ++i)
            if (i != except && cell(i)->Color() != couleurDonnee)
                cell(i)->SetText(rtl::IntToStr(valeurs[size_t(i - 1)]));
    }
};

}  // namespace

// The history runs from depart1, the oldest, to depart4, the newest start. With step 1 and 5 cells
// the start stays below 99 - 5 = 94, so the last number, start + 4, stays below 98.
TEST_F(Rows, StartsKeepAwayFromTheLastFour) {
    prepare(5, 1, 40, "C", 0, 99, 7);
    int fiveAway = 0;
    for (int row = 0; row < 400; ++row) {
        const int before[4] = {depart1, depart2, depart3, depart4};
        form().proposer1();
        const int start = depart4;
        ASSERT_NE(start, before[0]);
        ASSERT_NE(start, before[1]);
        ASSERT_NE(start, before[2]) << "the three starts before the last";
        ASSERT_GE(std::abs(start - before[3]), 5) << "the last start";
        if (std::abs(start - before[3]) == 5) ++fiveAway;
        ASSERT_GE(start, borneBasse);
        ASSERT_LT(start, 99 - 5);
        // Each row shifts the history down by one: depart3 takes the old depart4 and depart1 the
        // old depart2.
        ASSERT_EQ(depart3, before[3]) << "the history moves on by one";
        ASSERT_EQ(depart1, before[1]);
    }
    // Across 400 rows at least one start sits exactly 5 from the last, showing that the distance
    // of 5 is allowed.
    EXPECT_GT(fiveAway, 0) << "a start exactly 5 away from the last one passes";
}

// 0 is tested first: it is the start, with no draw, unless one of the
// history's rules or the lowest number refuses it.
TEST_F(Rows, ZeroIsTakenWithoutADrawWhenItPasses) {
    // With no cells, only the choice of the start is exercised.
    prepare(0, 1, 40, "C", 0, 99);
    // Reseeding to 99 before each proposer1 and comparing the next draw with the first draw after
    // that seed tells whether proposer1 drew anything.
    auto nextDraw = [] { return rtl::Random(1000000); };
    rtl::RandSeed(99);
    const int first = nextDraw();
    struct Case {
        int d1, d2, d3, d4, basse;
        bool zero;
    };
    // 0 passes when the newest start is 64 or 5, that is at least 5 away; it is refused when the
    // newest start is 4 or 3, when 0 is one of the three older starts, or when the lowest number
    // is 1.
    for (const Case& c : {Case{37, 50, 12, 64, 0, true}, Case{37, 50, 12, 5, 0, true},
                          Case{37, 50, 12, 4, 0, false}, Case{37, 50, 12, 3, 0, false},
                          Case{0, 50, 12, 64, 0, false}, Case{37, 0, 12, 64, 0, false},
                          Case{37, 50, 0, 64, 0, false}, Case{37, 50, 12, 64, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.d1 << " " << c.d2 << " " << c.d3 << " " << c.d4
                                        << " from " << c.basse);
        depart1 = c.d1, depart2 = c.d2, depart3 = c.d3, depart4 = c.d4;
        borneBasse = c.basse;
        rtl::RandSeed(99);
        form().proposer1();
        if (c.zero) {
            EXPECT_EQ(depart4, 0);
            EXPECT_EQ(nextDraw(), first) << "nothing was drawn";
        } else {
            EXPECT_NE(depart4, 0);
            EXPECT_NE(nextDraw(), first) << "the start was drawn";
        }
    }
}

TEST_F(Rows, FirstStartAtZeroIsTheFifthRow) {
    std::set<std::vector<int>> runs;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // A history of all zeros refuses 0 for the first four rows, because 0 sits among the three
        // older starts.
        depart1 = depart2 = depart3 = depart4 = 0;
        prepare(5, 1, 40, "C", 0, 99, seed);
        std::vector<int> starts;
        for (int row = 0; row < 5; ++row) {
            form().proposer1();
            starts.push_back(depart4);
        }
        for (int row = 0; row < 4; ++row) EXPECT_NE(starts[size_t(row)], 0) << seed;
        // After four rows the history holds only drawn starts, none of them 0; if the fourth is at
        // least 5 from 0, the fifth row takes 0.
        if (starts[3] >= 5) {
            EXPECT_EQ(starts[4], 0) << seed;
        }
        runs.insert(starts);
    }
    // The five seeds must give five different runs of starts.
    EXPECT_EQ(runs.size(), 5u) << "each seed draws its own starts";
}

// With step 10 and 8 cells, numbers stay below 99 - 10 = 89, so the largest is at most 88 and the
// start at most 88 - 70 = 18.
TEST_F(Rows, NumbersStayBelowTheUpperBoundLessAStep) {
    prepare(8, 10, 60, "C", 0, 99, 11);
    for (int row = 0; row < 200; ++row) {
        form().proposer1();
        ASSERT_GE(depart4, 0);
        ASSERT_LE(depart4, 18);
        ASSERT_LE(*std::max_element(valeurs.begin(), valeurs.end()), 88);
    }
}

// A range that holds only 12 makes the start 12 without chance.
TEST_F(Rows, IncreasingAndDecreasingRowsReadAsTheyShould) {
    struct Case {
        std::string sens;
        std::vector<int> valeurs;
    };
    for (const Case& c : {Case{"C", {12, 15, 18, 21, 24}}, Case{"D", {24, 21, 18, 15, 12}}}) {
        // From 12 to 28 with step 3: the numbers stay below 28 - 3 = 25, so start + 12 is at most
        // 24 and the start is at most 12, which is also the lowest allowed; "D" gives the same
        // numbers in falling order.
        prepare(5, 3, 40, c.sens, 12, 28);
        for (int row = 0; row < 30; ++row) {
            form().proposer1();
            ASSERT_EQ(std::vector<int>(valeurs.begin(), valeurs.end()), c.valeurs) << c.sens;
            ASSERT_NE(cell(5)->Color(), couleurDonnee) << "the last cell is never given";
            for (int i = 1; i <= 5; ++i) {
                const bool isGiven = cell(i)->Color() == couleurDonnee;
                // A given cell is read-only and shows its number; an open cell is empty, editable
                // and white.
                ASSERT_EQ(cell(i)->ReadOnly(), isGiven);
                ASSERT_EQ(cell(i)->Text(), isGiven ? rtl::IntToStr(valeurs[size_t(i - 1)]) : "");
                if (!isGiven) {
                    ASSERT_EQ(cell(i)->Color(), lcl::clWhite);
                }
            }
        }
    }
}

// The last cell is never given, so 5 cells at 0 % give 4, not 5; 100 % and 120 % both leave
// nothing given.
TEST_F(Rows, ShareOfGivenCells) {
    struct Case {
        int cases, percent, given;
    };
    for (const Case& c : {Case{5, 40, 3}, Case{6, 50, 3}, Case{7, 60, 2}, Case{8, 60, 3},
                          Case{8, 70, 2}, Case{8, 100, 0}, Case{5, 0, 4}, Case{5, 120, 0}}) {
        prepare(c.cases, 1, c.percent, "C", 0, 99);
        form().proposer1();
        EXPECT_EQ(given().size(), size_t(c.given)) << c.cases << " cells at " << c.percent << " %";
    }
}

// An empty array finds nothing; each case fixes the answer dansLarray gives for that value and
// array.
TEST_F(Rows, DansLarray) {
    struct Case {
        int v;
        std::vector<std::int32_t> a;
        bool found;
    };
    for (const Case& c : {Case{0, {3, 0, 5}, true}, Case{0, {}, false}, Case{5, {3, 0, 5}, false},
                          Case{3, {3, 0, 5}, true}, Case{4, {1, 2, 4}, true},
                          Case{9, {1, 2, 4}, false}})
        EXPECT_EQ(TForm1::dansLarray(c.v, c.a), c.found) << c.v;
}

// Seed 3 gives one row whose given cells are recorded so their colour can be checked after each
// verifier call.
TEST_F(Rows, CheckColoursOpenCellsAndScoresAFullRow) {
    prepare(5, 1, 40, "C", 0, 99, 3);
    form().proposer1();
    const std::vector<int> givenCells = given();
    const int open = 5;  // the last cell is never given
    // Timer4 is turned off first, so its being turned on by a complete row can be seen.
    form().Timer4->SetEnabled(false);
    // attente starts at 2, so its reset to 0 after a full row can be seen.
    attente = 2;

    fillIn(open);
    form().verifier();
    // A wrong or empty open cell turns red while correct ones turn lime, and no score is given
    // until every cell is right.
    EXPECT_EQ(cell(open)->Color(), lcl::clRed);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(cell(i)->Color(), std::count(givenCells.begin(), givenCells.end(), i)
                                        ? couleurDonnee
                                        : lcl::clLime);
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(form().Timer4->Enabled());

    const std::string right = rtl::IntToStr(valeurs[open - 1]);
    // A leading zero or space is refused, so the text must match the number's own digits exactly.
    for (const std::string& wrong : {"0" + right, " " + right}) {
        cell(open)->SetText(wrong);
        form().verifier();
        EXPECT_EQ(cell(open)->Color(), lcl::clRed) << "\"" << wrong << "\"";
    }

    cell(open)->SetText(right);
    form().verifier();
    EXPECT_EQ(cell(open)->Color(), lcl::clLime);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(attente, 0);
    EXPECT_TRUE(form().Timer4->Enabled());
    for (int i : givenCells) EXPECT_EQ(cell(i)->Color(), couleurDonnee);

    // A second check of the same complete row, after Timer4 was turned on.
    attente = 2;
    form().verifier();
    EXPECT_EQ(score, 1) << "a second check during the pause scores nothing";
    EXPECT_EQ(attente, 0) << "and starts the pause's count again";
}

TEST_F(Rows, OperatorLabel) {
    struct Case {
        std::string sens, operateur;
        int step;
        std::string caption, texte;
        bool shown;
    };
    // The text always shows the operator: "+1" with no space, "- 10" with one. The label's caption
    // changes only when the label is shown, so the hidden cases keep "+ 1" from the case before.
    for (const Case& c : {Case{"D", "oui", 10, "- 10", " (- 10) ", true},
                          Case{"C", "oui", 1, "+ 1", " (+1) ", true},
                          Case{"C", "non", 2, "+ 1", " (+2) ", false},
                          Case{"D", "Oui", 2, "+ 1", " (- 2) ", false}}) {
        prepare(5, c.step, 40, c.sens, 0, 99);
        afficherOperateur = c.operateur;
        form().proposer1();
        EXPECT_EQ(texteOperateur, c.texte);
        EXPECT_EQ(form().Label2->Visible(), c.shown);
        EXPECT_EQ(form().Label2->Caption(), c.caption) << "a hidden label keeps its caption";
        const lcl::TShape& ellipse = *form().Shape3;
        if (c.shown) {
            // A shown label is centred on the ellipse Shape3.
            EXPECT_EQ(form().Label2->Left(),
                      ellipse.Left() + (ellipse.Width() - form().Label2->Width()) / 2);
        }
    }
}

// Step 100 with upper bound 9999 gives the operator label its text before its width is read.
TEST_F(Rows, LabelWiderThanTheEllipseIsCentredTowardZero) {
    prepare(5, 100, 40, "C", 0, 9999);
    form().proposer1();
    const int labelWidth = form().Label2->Width();
    // With the ellipse 21 narrower than the label, (width - label) / 2 is -21 / 2, which integer
    // division truncates toward zero to -10, so the label sits 10 left of the ellipse, taken here
    // to be at 48.
    form().Shape3->SetWidth(labelWidth - 21);
    form().proposer1();
    EXPECT_EQ(form().Label2->Left(), 48 - 10);
}

TEST_F(Rows, EmptyRowStillMovesTheHistory) {
    prepare(0, 1, 40, "C", 0, 99);
    form().Panel1->Hide();
    form().Label2->Hide();
    // With no cells, the history still shifts: the 50 put in depart4 moves to depart3.
    depart4 = 50;
    form().proposer1();
    EXPECT_EQ(depart3, 50);
    EXPECT_EQ(texteOperateur, " (+1) ");
    // The label and Panel1 are hidden first, so proposer1 must show them again even though the
    // panel holds no cells.
    EXPECT_TRUE(form().Label2->Visible());
    EXPECT_EQ(form().Label2->Caption(), "+ 1");
    EXPECT_TRUE(form().Panel1->Visible());
    EXPECT_EQ(form().Panel1->ControlCount(), 0);
}

// Only a hand-edited parameter file gives these; each row still comes.
TEST_F(Rows, HandEditedExtremesReturn) {
    struct Case {
        int cases, step, percent, basse, haute;
    };
    // Cases the panel cannot write: a range too small for the row, a lower bound above the upper,
    // percents of 0 and 120, a step of 200, an upper bound of 9, and a single cell.
    for (const Case& c : {Case{8, 5, 60, 0, 10}, Case{8, 5, 60, 50, 40}, Case{5, 1, 0, 0, 99},
                          Case{5, 1, 120, 0, 99}, Case{8, 200, 60, 0, 99}, Case{5, 1, 60, 0, 9},
                          Case{1, 1, 0, 0, 99}}) {
        prepare(c.cases, c.step, c.percent, "C", c.basse, c.haute);
        for (int row = 0; row < 20; ++row) form().proposer1();
        for (int i = 1; i <= nbCases; ++i)
            EXPECT_EQ(cell(i)->MaxLength() >= int(rtl::IntToStr(valeurs[size_t(i - 1)]).size()),
                      true)
                << "every number fits its cell";
    }
    // Filling and checking use the last case's row, so one verifier call must complete it and
    // score 1 from the fixture's score.
    fillIn();
    form().verifier();
    EXPECT_EQ(score, 1) << "a row of four-digit numbers can be completed";
}

// A cell of a new row takes three characters, typed or set, whatever the row
// before it held; only a row of longer numbers (a hand-edited upper bound)
// widens its cells, for that row alone.
TEST_F(Rows, CellsOfEveryNewRowTakeThreeCharactersUnlessItsNumbersAreLonger) {
    struct Row {
        int basse, haute, step;
        size_t takes;
    };
    prepare(5, 1, 40, "C", 0, 99);
    form().Timer4->SetEnabled(false);  // no pause ends to put a row of its own
    const std::string keys = "98765";
    // Rows of two-digit and four-digit numbers alternate, so a cell widened to 4 for one row must
    // be back to 3 in the next.
    for (const Row& r : {Row{0, 99, 1, 3}, Row{0, 99, 1, 3}, Row{1000, 9999, 100, 4},
                         Row{0, 99, 1, 3}, Row{1000, 9999, 100, 4}, Row{100, 999, 10, 3}}) {
        borneBasse = r.basse;
        borneHaute = r.haute;
        ecart = r.step;
        form().proposer1();
        bool typed = false;
        for (int i = 1; i <= nbCases; ++i) {
            if (cell(i)->Color() == couleurDonnee) continue;
            if (!typed) {
                // Only the first open cell is typed into, with focus and keys; the rest get the
                // text set directly, and both ways are cut to the row's width.
                harness::Focus(*cell(i));
                harness::Type(keys);
                typed = true;
            } else {
                cell(i)->SetText(keys);
            }
            EXPECT_EQ(cell(i)->Text(), keys.substr(0, r.takes))
                << "cell " << i << " of a row from " << r.basse << " to " << r.haute;
        }
        // The last cell is never given, so every row has at least one open cell to type into.
        ASSERT_TRUE(typed) << "the last cell is always open";
    }
}
