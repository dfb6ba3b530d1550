/*
 * Keeps one Mersenne Twister for every draw; Randomize seeds it from the clock, or from the seed a
 * test pinned, while RandSeed seeds it directly and leaves any pinned seed alone.
 */
#include "rtl/Random.h"

#include <ctime>
#include <optional>
#include <random>

namespace rtl {

namespace {

std::mt19937 generator;
std::optional<std::uint32_t> pinnedSeed;

}  // namespace

void Randomize() {
    generator.seed(pinnedSeed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
}

void RandSeed(std::uint32_t seed) { generator.seed(seed); }

std::int32_t Random(std::int32_t n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generator);
}

void PinRandomizeSeed(std::uint32_t seed) { pinnedSeed = seed; }

void UnpinRandomizeSeed() { pinnedSeed.reset(); }

}  // namespace rtl
