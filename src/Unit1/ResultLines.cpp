/*
 * Assembles a game's history line in one of three forms, each beginning with the date and " -> "
 * and ending with the score.
 */
#include "Unit1/ResultLines.h"

#include "rtl/Conversions.h"

namespace Unit1 {

namespace {

// Score 7 gives " : 7 point(s).".
std::string points(std::int32_t score) { return " : " + rtl::IntToStr(score) + " point(s)."; }

}  // namespace

std::string ligneNiveau(const Partie& p) {
    return p.date + " -> " + "Niveau " + rtl::IntToStr(p.niveau) + " (" + p.typeSuite + ") " +
           rtl::IntToStr(p.borneBasse) + " à " + rtl::IntToStr(p.borneHaute) + points(p.score);
}

std::string ligneParametres(const Partie& p) {
    // Uses the bounds as their stored texts, not the numbers the row was drawn from.
    return p.date + " -> " + p.texteSens + "->" + p.texteOperateur + " de " + p.basseParametres +
           " à " + p.hauteParametres + points(p.score);
}

std::string ligneFermeture(const Partie& p) {
    return p.date + " -> " + "Niveau " + rtl::IntToStr(p.niveau) + " -> " + p.texteSens + "->" +
           p.texteOperateur + " de " + rtl::IntToStr(p.borneBasse) + " à " +
           rtl::IntToStr(p.borneHaute) + points(p.score);
}

}  // namespace Unit1
