/*
 * Checks rtl::Random's seeded sequences, its handling of bounds, and how Randomize seeds itself,
 * whether pinned or from the clock. The fixture unpins after each test so that a pinned seed
 * cannot leak into the next one.
 */
#include "rtl/Random.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <set>
#include <vector>

namespace {

// Draws count values below n from the generator's current state.
std::vector<std::int32_t> Draw(std::int32_t n, int count = 100) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(rtl::Random(n));
    return values;
}

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { rtl::UnpinRandomizeSeed(); }
};

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    rtl::RandSeed(42);
    const auto first = Draw(1000);
    rtl::RandSeed(42);
    EXPECT_EQ(Draw(1000), first);
    rtl::RandSeed(43);
    EXPECT_NE(Draw(1000), first);
}

TEST_F(RandomTest, DrawsEveryValueOfTheRangeAndNoOther) {
    rtl::RandSeed(1);
    // With 1000 draws every value of these small ranges should appear, so a set of size n shows
    // full coverage.
    for (const std::int32_t n : {1, 2, 7}) {
        SCOPED_TRACE(n);
        std::set<std::int32_t> seen;
        for (const std::int32_t r : Draw(n, 1000)) {
            EXPECT_GE(r, 0);
            EXPECT_LT(r, n);
            seen.insert(r);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    }
    for (const std::int32_t r : Draw(std::numeric_limits<std::int32_t>::max(), 1000)) {
        EXPECT_GE(r, 0);
        EXPECT_LT(r, std::numeric_limits<std::int32_t>::max());
    }
}

TEST_F(RandomTest, NonPositiveBoundGivesZero) {
    EXPECT_EQ(rtl::Random(0), 0);
    EXPECT_EQ(rtl::Random(-5), 0);
    EXPECT_EQ(rtl::Random(std::numeric_limits<std::int32_t>::min()), 0);
}

TEST_F(RandomTest, PinnedRandomizeReproducesTheSeedsSequence) {
    rtl::RandSeed(7);
    const auto seven = Draw(1000);
    rtl::PinRandomizeSeed(7);
    rtl::Randomize();
    EXPECT_EQ(Draw(1000), seven);
    // A second Randomize reseeds from the pin again, so the sequence restarts rather than
    // continuing.
    rtl::Randomize();
    EXPECT_EQ(Draw(1000), seven);
}

TEST_F(RandomTest, UnpinnedRandomizeSeedsFromTheCurrentSecond) {
    rtl::PinRandomizeSeed(7);
    rtl::UnpinRandomizeSeed();
    std::time_t second;
    std::vector<std::int32_t> drawn;
    // Retried until the second read before and after drawing agree, so that a second boundary
    // cannot separate the seed Randomize used from the one recorded.
    do {
        second = std::time(nullptr);
        rtl::Randomize();
        drawn = Draw(1000);
    } while (std::time(nullptr) != second);
    rtl::RandSeed(static_cast<std::uint32_t>(second));
    EXPECT_EQ(Draw(1000), drawn);
}

}  // namespace
