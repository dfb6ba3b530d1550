/*
 * Checks whether a parameter range has room for a row plus 15 spare starts; when it has not,
 * regleDesBornes proposes a wider upper bound, or the top bound and a raised lowest number, and
 * messageBorneTropPetite words that advice.
 */
#include "Unit1/RangeRule.h"

#include <algorithm>
#include <cstdlib>

#include "rtl/Conversions.h"

namespace Unit1 {

std::optional<BornesCorrigees> regleDesBornes(const std::string& haute, const std::string& basse,
                                              const std::string& ecart, std::int32_t cases) {
    const std::int64_t borneHaute = rtl::StrToInt(haute);
    const std::int64_t borneBasse = rtl::StrToInt(basse);
    const std::int64_t pas = rtl::StrToInt(ecart);
    // Measured as the rows are drawn: a negative step counts by its size,
    // and no start lies below 0.
    const std::int64_t etendue = std::int64_t(cases) * std::llabs(pas) + 15;
    const std::int64_t depuis = std::max<std::int64_t>(borneBasse, 0);
    // With 5 cells, step 2 and lowest 0, etendue is 25: an upper bound of 99 passes, while 20 gets
    // 25 proposed.
    if (borneHaute - depuis >= etendue) return std::nullopt;
    if (depuis + etendue <= plusGrandeBorneHaute)
        return BornesCorrigees{std::int32_t(depuis + etendue), std::nullopt};
    // Lowest 990 with etendue 25 would need 1015, so the bound becomes 999 and the lowest 974.
    return BornesCorrigees{plusGrandeBorneHaute, std::int32_t(plusGrandeBorneHaute - etendue)};
}

std::string messageBorneTropPetite(const std::string& haute, const BornesCorrigees& bornes) {
    std::string message = "Le nombre choisit est trop petit.\r"
                          "Il faut réduire le nombre de gauche\r"
                          "ou choisir un nombre supérieur à " + haute + ".\r"
                          "Je conseille un minimum de " + rtl::IntToStr(bornes.haute) + ".";
    if (bornes.basse) message += "\rLe nombre de gauche devient " + rtl::IntToStr(*bornes.basse) + ".";
    return message;
}

}  // namespace Unit1
