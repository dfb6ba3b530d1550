#pragma once
// The three forms of a result line, as the pupil's history keeps them.
#include <cstdint>
#include <string>

namespace Unit1 {

// What a result line tells of one game.
struct Partie {
    std::string date{};  // d-m-yy
    std::int32_t niveau = 0;
    std::string typeSuite{};  // "C" or "D"
    std::int32_t borneBasse = 0;
    std::int32_t borneHaute = 0;
    std::string texteSens{};       // " Suites croissantes ", blanks included
    std::string texteOperateur{};  // " (+2) " or " (- 2) ", blanks included
    // The individual lowest number and upper bound, as their file stores them.
    std::string basseParametres{};
    std::string hauteParametres{};
    std::int32_t score = 0;
};

// A game played at a level of the table.
std::string ligneNiveau(const Partie& p);
// A game played with the pupil's own parameters.
std::string ligneParametres(const Partie& p);
// A level game stopped by closing the window.
std::string ligneFermeture(const Partie& p);

}  // namespace Unit1
