#pragma once
// A pupil's nine individual parameters, as texts, in the order of the lines
// of the parameter file.
#include <array>
#include <cstddef>
#include <string>

namespace Unit1 {

using Parametres = std::array<std::string, 9>;

// The entries of Parametres, each named after the variable of the row's
// shape that it gives.
namespace parametre {
enum : std::size_t {
    mode,               // exactly "non": level mode (modeNiveau)
    reporte,            // read and written back, used for nothing
    typeSuite,          // "C" increasing, any other text decreasing
    ecart,              // the step
    nbCases,            // the number of cells
    pourcentVides,      // the percent of cells left empty
    borneBasse,         // the lowest number
    borneHaute,         // the upper bound
    afficherOperateur,  // "oui" shows the operator
};
}  // namespace parametre

// The parameters held from start-up until a parameter file is loaded.
inline const Parametres parametresDeDepart = {"non", "1", "C", "1", "5", "60", "0", "99", "oui"};

// The parameter file written for a new pupil: the shape of level 1, whose
// rows leave 40 % of their cells empty, where the start values leave 60 %,
// one of the three percents the parameter panel writes.
inline const Parametres parametresNouvelEleve = {"non", "1", "C", "1", "5", "40", "0", "99", "oui"};

// Whether the game is played, and recorded, in level mode: for exactly
// "non" only, so that any other text, a hand-edited one included, plays
// with the pupil's own parameters.
inline bool modeNiveau(const Parametres& p) { return p[parametre::mode] == "non"; }

}  // namespace Unit1
