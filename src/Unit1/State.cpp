#include "Unit1/Unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;

std::string joueur = "null";
std::int32_t niveau = 1;
std::int32_t score = 0;
std::int32_t temps = 0;
std::int32_t attente = 0;
std::int32_t dejaEnregistre = 0;

std::int32_t nbCases = 0;
std::int32_t ecart = 1;
std::int32_t pourcentVides = 40;
std::int32_t borneBasse = 0;
std::int32_t borneHaute = 0;
std::string typeSuite = "C";
std::string afficherOperateur = "oui";
std::array<std::string, 9> parametres = {"non", "1", "C", "1", "5", "60", "0", "99", "oui"};

std::vector<std::int32_t> valeurs;
std::int32_t nbDonnees = 0;
std::vector<std::int32_t> positionsDonnees;
std::int32_t tirage = 0;
std::int32_t depart1 = 0, depart2 = 0, depart3 = 0, depart4 = 0;
std::string texteOperateur;
std::string texteSens;

std::string police = "Ubuntu";
const lcl::TColor couleurDonnee = 0xFEDFAA;
lcl::TColor couleurJauge = 0xFAFF00;

const std::string dossierEleves = "./Eleves/KOLVAN/";
const std::string dossierParam = "./Eleves/KOLVAN/Param/";

}  // namespace Unit1
