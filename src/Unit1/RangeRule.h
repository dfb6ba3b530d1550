#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Unit1 {

// The most the three-digit upper-bound field holds.
inline constexpr std::int32_t plusGrandeBorneHaute = 999;

// The bounds that keep a row possible when the range is too narrow for it.
struct BornesCorrigees {
    std::int32_t haute;
    // A new lowest number, only when no three-digit upper bound is wide enough.
    std::optional<std::int32_t> basse;
};

// The range rule on the parameter fields' texts: from the lowest number to
// the upper bound there must be room for a row of the given cells and step
// and for 15 starts more. Converts the upper bound, the lowest number and
// the step in that order, raising the conversion error at the first text
// that is not an integer; nothing when the range is wide enough.
std::optional<BornesCorrigees> regleDesBornes(const std::string& haute, const std::string& basse,
                                              const std::string& ecart, std::int32_t cases);

// What the upper-bound field says when it is left too small; haute is its text.
std::string messageBorneTropPetite(const std::string& haute, const BornesCorrigees& bornes);

}  // namespace Unit1
