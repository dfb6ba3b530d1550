#pragma once
#include <cstdint>

namespace rtl {

// Seeds the generator from the clock's current second.
void Randomize();

// Seeds the generator with a chosen value (tests).
void RandSeed(std::uint32_t seed);

// A uniformly distributed r with 0 <= r < n; 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// Tests can pin the seed that Randomize uses, so that code which reseeds
// from the clock draws a known sequence.
void PinRandomizeSeed(std::uint32_t seed);
void UnpinRandomizeSeed();

}  // namespace rtl
