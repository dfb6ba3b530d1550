/*
 * Checks lcl::RowHeights against a plain running sum. Rows are reset to a standard height and the
 * first ones measured in order; every top, height, total and point-to-row lookup must then match
 * the sum. Each case runs with all, half and none of its rows measured.
 */
#include "lcl/private/RowHeights.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The default height given to Reset and the height assumed for rows left unmeasured.
constexpr int standard = 30;

// Rows of the standard height but where given otherwise.
std::vector<int> heightsWith(std::size_t rows, std::initializer_list<std::pair<std::size_t, int>> others) {
    std::vector<int> heights(rows, standard);
    for (const auto& [row, height] : others) heights[row] = height;
    return heights;
}

// Every row's top and height, and the row at every point, as the heights
// add up, with the first `measured` rows measured and the others taken to
// be of the standard height.
void ExpectLaidOut(const std::vector<int>& heights, std::size_t measured) {
    lcl::RowHeights laid;
    laid.Reset(heights.size(), standard);
    // Measure takes no row index, so heights are fed in row order starting at row 0.
    for (std::size_t row = 0; row < measured; ++row) laid.Measure(heights[row]);
    ASSERT_EQ(laid.Measured(), measured);
    std::int64_t top = 0;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        const int height = row < measured ? heights[row] : standard;
        ASSERT_EQ(laid.Top(row), top) << "row " << row;
        ASSERT_EQ(laid.Height(row), height) << "row " << row;
        // Every point of the row is checked; e.g. a 37-high row with its top at 750 covers 750
        // through 786.
        for (std::int64_t y = top; y < top + height; ++y) ASSERT_EQ(laid.RowAt(y), row) << "at " << y;
        top += height;
    }
    EXPECT_EQ(laid.Total(), top);
    if (!heights.empty()) {
        // Points above the first row give row 0, and points past the total give the last row.
        EXPECT_EQ(laid.RowAt(-5), 0u);
        EXPECT_EQ(laid.RowAt(top + 1000), heights.size() - 1);
    }
}

TEST(RowHeights, AddUpTheRowsOfEveryHeight) {
    const struct {
        const char* name;
        std::vector<int> heights;
    } cases[] = {
        {"no row", {}},
        {"rows of the standard height", heightsWith(50, {})},
        {"one higher row in the middle", heightsWith(50, {{25, 37}})},
        {"one lower row first", heightsWith(50, {{0, 18}})},
        {"one higher row last", heightsWith(50, {{49, 40}})},
        {"a run of higher rows", heightsWith(50, {{10, 33}, {11, 33}, {12, 33}, {13, 33}})},
        {"runs side by side of two heights",
         heightsWith(50, {{10, 33}, {11, 33}, {12, 20}, {13, 20}, {14, 33}})},
        {"higher and lower rows scattered",
         heightsWith(80, {{3, 45}, {4, 16}, {20, 31}, {21, 29}, {60, 90}, {79, 16}})},
        {"every row of another height", std::vector<int>(40, 33)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For "no row" all three measured counts are 0.
        for (std::size_t measured : {c.heights.size(), c.heights.size() / 2, std::size_t(0)}) {
            SCOPED_TRACE("measured " + std::to_string(measured));
            ExpectLaidOut(c.heights, measured);
        }
    }
}

}  // namespace
