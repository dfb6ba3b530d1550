// The menu commands that act on the game under way: "Niveau précédent",
// "Changer de joueur", and the guard they share with "Paramètres
// individuels".
#include "Unit1/Unit1.h"
#include "lcl/Dialogs.h"

namespace Unit1 {

bool TForm1::dansLeJeu() {
    if (!Entree->Visible()) return true;
    lcl::ShowMessage("Il faut choisir un joueur\ret entrer dans le jeu.");
    return false;
}

void TForm1::MenuItem5Click(TObject*) {
    if (!dansLeJeu()) return;
    if (niveau <= 1) return;
    effacerCases(nbCases);
    --niveau;
    Timer2->SetEnabled(false);
    sauveResultat();
    jouer();
}

void TForm1::MenuItem6Click(TObject*) {
    if (!dansLeJeu()) return;
    Timer2->SetEnabled(false);
    effacerCases(nbCases);
    sauveAvantChangement();
    BitBtn1->SetEnabled(true);
    Entree->Show();
    Entree->TakeFocus();
}

}  // namespace Unit1
