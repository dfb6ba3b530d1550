#pragma once
#include <array>

namespace Unit1 {

// One level's row shape and clock tick.
struct Niveau {
    int cases;
    int ecart;
    int pourcentVides;
    char sens;        // 'C' increasing, 'D' decreasing
    bool operateur;   // the operator is shown
    int tick;         // ms
    int borneHaute;
};

inline constexpr int nombreNiveaux = 52;

// Levels 1 to 52, in order.
extern const std::array<Niveau, nombreNiveaux> tableNiveaux;

}  // namespace Unit1
