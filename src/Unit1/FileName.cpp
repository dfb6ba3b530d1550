/*
 * Only the name is checked for a slash; the rest applies to name plus suffix, so "." with suffix
 * "x" gives ".x" and is accepted.
 */
#include "Unit1/FileName.h"

namespace Unit1 {

bool nommeUnFichier(const std::string& nom, std::string_view suffixe) {
    const std::string entree = nom + std::string(suffixe);
    return nom.find('/') == std::string::npos && !entree.empty() && entree != "." && entree != "..";
}

}  // namespace Unit1
