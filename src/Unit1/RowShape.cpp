// The shape of the rows: from the level table or from the pupil's own
// parameters.
#include <algorithm>
#include <climits>

#include "Unit1/LevelTable.h"
#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"

namespace Unit1 {

namespace {

// A hand-edited parameter file can hold any number. A row has from none to
// eight cells, and a negative step is taken as its size, so that every row
// stays one that a pupil can fill in; the values the parameter panel
// writes pass unchanged.
std::int32_t nombreDeCasesJouable(std::int32_t n) { return std::clamp(n, 0, 8); }

std::int32_t ecartJouable(std::int32_t e) {
    return e >= 0 ? e : e == INT32_MIN ? INT32_MAX : -e;
}

}  // namespace

void TForm1::leniveau() {
    borneBasse = 0;
    borneHaute = 99;
    typeSuite = "C";
    afficherOperateur = "oui";
    unsigned tick = 3000;
    if (niveau > nombreNiveaux) niveau = nombreNiveaux;
    if (niveau >= 1) {
        const Niveau& n = tableNiveaux[size_t(niveau - 1)];
        nbCases = n.cases;
        ecart = n.ecart;
        pourcentVides = n.pourcentVides;
        typeSuite = std::string(1, n.sens);
        afficherOperateur = n.operateur ? "oui" : "non";
        tick = unsigned(n.tick);
        borneHaute = n.borneHaute;
    }
    Timer2->SetInterval(tick);
    miseEnPlace(nbCases);
}

void TForm1::differenciation() {
    typeSuite = parametres[parametre::typeSuite];
    nbCases = nombreDeCasesJouable(rtl::StrToInt(parametres[parametre::nbCases]));
    ecart = ecartJouable(rtl::StrToInt(parametres[parametre::ecart]));
    pourcentVides = rtl::StrToInt(parametres[parametre::pourcentVides]);
    borneBasse = rtl::StrToInt(parametres[parametre::borneBasse]);
    borneHaute = rtl::StrToInt(parametres[parametre::borneHaute]);
    afficherOperateur = parametres[parametre::afficherOperateur];
}

}  // namespace Unit1
