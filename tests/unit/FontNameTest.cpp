// The family cut out of a font-list entry.
#include <gtest/gtest.h>

#include "Unit1/FontName.h"

// Each case gives an entry and the family expected from it. The entry is cut before a blank
// followed by a bracket, so a bare bracket ("A[b]") or a trailing blank with no bracket stays
// whole.
TEST(NomPolice, CutsBeforeTheFirstBlankAndBracket) {
    struct Case {
        std::string entry, family;
    };
    for (const Case& c : {
             Case{"Sans [abc]", "Sans"},
             Case{"a [b] [c]", "a"},
             Case{"A[b]", "A[b]"},
             Case{"Sans ", "Sans "},
             Case{" [x]", ""},
             Case{"", ""},
             Case{"fixed [misc]", "fixed"},
             Case{"은 바탕 [unfonts]", "은 바탕"},
             Case{"Über Schrift", "Über Schrift"},
         })
        EXPECT_EQ(Unit1::nomPolice(c.entry), c.family) << '"' << c.entry << '"';
}
