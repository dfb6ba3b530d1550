// The three forms of a result line, byte for byte.
#include "Unit1/ResultLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "rtl/Dates.h"

namespace {

using Unit1::Partie;

// One result-line form under test: a name for the test, the formatting function, the game it
// formats, and the exact text expected from it.
struct LineCase {
    const char* name;
    std::function<std::string(const Partie&)> form;
    Partie partie;
    std::string line;
};

// Found by gtest through argument-dependent lookup, so a failing case prints by its name instead
// of its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// Every line below expects this date to print as 5-3-12, its three arguments in the same order
// with the year cut to two digits.
const std::string kMarch2012 = rtl::ShortDate(5, 3, 2012);

class ResultLineTest : public ::testing::TestWithParam<LineCase> {};

// EXPECT_EQ makes any spacing difference fail. An example is the doubled blanks where the texts,
// which carry their own leading and trailing spaces, meet the " -> " separators.
TEST_P(ResultLineTest, JoinsThePiecesAsStored) {
    EXPECT_EQ(GetParam().form(GetParam().partie), GetParam().line);
}

// The last lambda turns each case's name into its test name. The cases cover negative lower bounds
// printed with their minus sign, bounds given as text kept verbatim (007, -1), the year 2000 cut
// to 00, and a score of 2147483647, the int32 maximum.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResultLineTest,
    ::testing::Values(
        LineCase{"LevelGame", Unit1::ligneNiveau,
                 {.date = kMarch2012, .niveau = 3, .typeSuite = "C", .borneBasse = 0,
                  .borneHaute = 99, .score = 7},
                 "5-3-12 -> Niveau 3 (C) 0 à 99 : 7 point(s)."},
        LineCase{"IndividualGame", Unit1::ligneParametres,
                 {.date = kMarch2012, .texteSens = " Suites décroissantes ",
                  .texteOperateur = " (- 2) ", .basseParametres = "10", .hauteParametres = "60",
                  .score = 4},
                 "5-3-12 ->  Suites décroissantes -> (- 2)  de 10 à 60 : 4 point(s)."},
        LineCase{"WindowClosed", Unit1::ligneFermeture,
                 {.date = kMarch2012, .niveau = 40, .borneBasse = 0, .borneHaute = 199,
                  .texteSens = " Suites décroissantes ", .texteOperateur = " (- 4) ", .score = 6},
                 "5-3-12 -> Niveau 40 ->  Suites décroissantes -> (- 4)  de 0 à 199 : 6 point(s)."},
        LineCase{"NegativeLowerBoundInLevelForm", Unit1::ligneNiveau,
                 {.date = kMarch2012, .niveau = 12, .typeSuite = "D", .borneBasse = -20,
                  .borneHaute = 80, .score = 10},
                 "5-3-12 -> Niveau 12 (D) -20 à 80 : 10 point(s)."},
        LineCase{"NegativeLowerBoundAtClose", Unit1::ligneFermeture,
                 {.date = kMarch2012, .niveau = 1, .borneBasse = -5, .borneHaute = 20,
                  .texteSens = " Suites croissantes ", .texteOperateur = " (+1) ", .score = 1},
                 "5-3-12 -> Niveau 1 ->  Suites croissantes -> (+1)  de -5 à 20 : 1 point(s)."},
        LineCase{"StoredBoundsKeepTheirText", Unit1::ligneParametres,
                 {.date = kMarch2012, .texteSens = " Suites croissantes ",
                  .texteOperateur = " (+3) ", .basseParametres = "007", .hauteParametres = "-1",
                  .score = 12},
                 "5-3-12 ->  Suites croissantes -> (+3)  de 007 à -1 : 12 point(s)."},
        LineCase{"FirstOfJanuary2000", Unit1::ligneNiveau,
                 {.date = rtl::ShortDate(1, 1, 2000), .niveau = 53, .typeSuite = "C",
                  .borneBasse = 0, .borneHaute = 1000, .score = 2147483647},
                 "1-1-00 -> Niveau 53 (C) 0 à 1000 : 2147483647 point(s)."}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
