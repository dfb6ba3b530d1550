// The level table read as a whole: a mistyped row breaks one of these.
#include <gtest/gtest.h>

#include "Unit1/LevelTable.h"

using Unit1::Niveau;
using Unit1::tableNiveaux;

// Levels pair up as 1 and 2, 3 and 4, up to 51 and 52. Index level-1 climbs ('C'), index level
// descends ('D'), and both share cells, step, operator and upper bound.
TEST(LevelTable, EvenLevelsDecreaseWithTheShapeOfTheOddLevelBefore) {
    for (int level = 1; level < 52; level += 2) {
        const Niveau& up = tableNiveaux[size_t(level - 1)];
        const Niveau& down = tableNiveaux[size_t(level)];
        EXPECT_EQ(up.sens, 'C') << level;
        EXPECT_EQ(down.sens, 'D') << level + 1;
        EXPECT_EQ(up.cases, down.cases) << level;
        EXPECT_EQ(up.ecart, down.ecart) << level;
        EXPECT_EQ(up.operateur, down.operateur) << level;
        EXPECT_EQ(up.borneHaute, down.borneHaute) << level;
        // The one pair whose ticks differ, 3400 then 3200.
        if (level == 29) {
            EXPECT_EQ(up.tick, 3400);
            EXPECT_EQ(down.tick, 3200);
        } else {
            EXPECT_EQ(up.tick, down.tick) << level;
        }
        // Only these two pairs leave fewer empties on the descending level, 70 then 60.
        if (level == 49 || level == 51) {
            EXPECT_EQ(up.pourcentVides, 70);
            EXPECT_EQ(down.pourcentVides, 60);
        } else {
            EXPECT_EQ(up.pourcentVides, down.pourcentVides) << level;
        }
    }
}

TEST(LevelTable, EveryLevelLeavesEnoughStartsAndFitsTheClock) {
    for (const Niveau& n : tableNiveaux) {
        // The upper bound minus cells times step must leave at least 19, e.g. 99 - 8×10 = 19.
        EXPECT_GE(n.borneHaute - n.cases * n.ecart, 19);
        EXPECT_GE(n.cases, 5);
        EXPECT_LE(n.cases, 8);
        EXPECT_GE(n.tick, 3000);
        EXPECT_LE(n.tick, 3800);
    }
    // Index 14, level 15, sits exactly at that minimum of 19.
    EXPECT_EQ(tableNiveaux[14].borneHaute - tableNiveaux[14].cases * tableNiveaux[14].ecart, 19);
}
