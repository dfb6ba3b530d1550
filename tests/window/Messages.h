#pragma once
// The texts of the game's message boxes that several tests expect.
#include <string>

namespace messages {

// "Niveau précédent", "Changer de joueur" and "Paramètres individuels"
// while the pupil panel shows.
inline const std::string guard = "Il faut choisir un joueur\ret entrer dans le jeu.";

// The range rule's, when the upper bound typed leaves too little room.
inline std::string TooSmall(const std::string& typed, const std::string& minimum) {
    return "Le nombre choisit est trop petit.\r"
           "Il faut r\xC3\xA9" "duire le nombre de gauche\r"
           "ou choisir un nombre sup\xC3\xA9rieur \xC3\xA0 " + typed + ".\r"
           "Je conseille un minimum de " + minimum + ".";
}

}  // namespace messages
