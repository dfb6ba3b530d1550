// The range rule over every range the three-digit fields can hold.
#include <gtest/gtest.h>

#include <string>

#include "Unit1/RangeRule.h"
#include "rtl/Exceptions.h"

using Unit1::regleDesBornes;

// Whatever the fields hold, the rule leaves a range in three digits with at
// least 15 starts for the row above its numbers, and a second pass keeps it.
TEST(RangeRule, EveryRowKeepsFifteenStartsInThreeDigits) {
    for (int cells = 5; cells <= 8; ++cells)
        for (int step = -9; step <= 99; ++step)
            for (int lower = -99; lower <= 999; lower += 11)
                for (int upper : {-99, 0, 10, 99, 500, 998, 999}) {
                    const std::string s = std::to_string(step);
                    std::string basse = std::to_string(lower), haute = std::to_string(upper);
                    if (auto c = regleDesBornes(haute, basse, s, cells)) {
                        haute = std::to_string(c->haute);
                        if (c->basse) basse = std::to_string(*c->basse);
                    }
                    const int newUpper = std::stoi(haute), newLower = std::stoi(basse);
                    const int span = cells * std::abs(step) + 15;
                    ASSERT_LE(newUpper, 999);
                    ASSERT_GE(newUpper - std::max(newLower, 0) - (span - 15), 15)
                        << lower << " " << upper << " " << step << " " << cells;
                    ASSERT_EQ(newLower != lower, std::max(lower, 0) + span > 999)
                        << "only when no upper bound fits";
                    ASSERT_FALSE(regleDesBornes(haute, basse, s, cells).has_value());
                }
}

TEST(RangeRule, ConvertsTheUpperBoundThenTheLowestNumberThenTheStep) {
    struct Case {
        std::string haute, basse, ecart, refused;
    };
    for (const Case& c : {Case{"x", "y", "z", "x"}, Case{"99", "", "z", ""}, Case{"99", "7", "z", "z"}}) {
        try {
            regleDesBornes(c.haute, c.basse, c.ecart, 5);
            ADD_FAILURE() << "no error for " << c.refused;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "\"" + c.refused + "\" is an invalid integer");
        }
    }
}
