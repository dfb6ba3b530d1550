// A game from "Jouer" to the end panel: preparing it, starting it, checking
// its rows, and the end panel's two ways on.
#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"

namespace Unit1 {

void TForm1::jouer() {
    // A game is never prepared under the end panel, whichever command asks.
    Fini->Hide();
    GroupBox1->Show();
    Timer2->SetEnabled(false);
    if (modeNiveau(parametres)) {
        leniveau();
    } else {
        differenciation();
        miseEnPlace(nbCases);
    }
    BitBtn8->Show();
    Entree->Hide();
    // The parameter panel, left open under the pupil panel, shows again.
    if (Param->Visible()) Param->TakeFocus(TrackBar1);
    BitBtn1->SetEnabled(false);
    dejaEnregistre = 0;
}

void TForm1::reinitialiser() {
    const std::string debut = " Compléter des suites de nombres. Tu es " + joueur;
    SetCaption(modeNiveau(parametres)
                   ? debut + " et tu joues au niveau " + rtl::IntToStr(niveau) + "."
                   : debut + " et tu joues avec tes paramètres.");
    texteSens = typeSuite == "C" ? " Suites croissantes " : " Suites décroissantes ";
    couleurJauge = 0xAA10AA;
    score = 0;
    temps = 0;
    gaugeProgress(0);
    lescore(0);
}

// A pupil whose file could not be read is not played: the game could not
// be recorded without losing the history.
void TForm1::BitBtn1Click(TObject*) {
    if (estEleve(joueur) && lignesDe == joueur) jouer();
}

void TForm1::BitBtn8Click(TObject*) {
    BitBtn8->Hide();
    dejaEnregistre = 0;
    reinitialiser();
    Timer2->SetEnabled(true);
    BitBtn6->Show();
    proposer1();
}

void TForm1::BitBtn6Click(TObject*) {
    if (nbCases != 0) verifier();
}

void TForm1::BitBtn2Click(TObject*) {
    Fini->Hide();
    jouer();
}

void TForm1::BitBtn3Click(TObject*) {
    sauveAvantChangement();
    Fini->Hide();
    BitBtn1->SetEnabled(true);
    Entree->Show();
    Entree->TakeFocus();
}

}  // namespace Unit1
