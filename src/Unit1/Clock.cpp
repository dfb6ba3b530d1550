// The game clock, a hundred ticks to a game, and the short pause before
// the next row.
#include "Unit1/Unit1.h"
#include "lcl/Dialogs.h"

namespace Unit1 {

namespace {

constexpr std::int32_t pausesAvantLaSuite = 3;
constexpr std::int32_t ticsParPartie = 100;

}  // namespace

void TForm1::Timer4Timer(TObject*) {
    ++attente;
    if (attente != pausesAvantLaSuite) return;
    Timer4->SetEnabled(false);
    // Cells destroyed during the pause (the game ended, or the pupil or
    // the level changed) get no new row.
    for (int i = 1; i <= nbCases; ++i)
        if (!cellule(i)) return;
    proposer1();
}

void TForm1::Timer2Timer(TObject*) {
    ++temps;
    gaugeProgress(temps);
    lescore(score);
    if (temps != ticsParPartie) return;
    GroupBox1->Hide();
    Timer2->SetEnabled(false);
    effacerCases(nbCases);
    lcl::ShowMessage("C'est fini pour cette fois.");
    Fini->Show();
    Fini->TakeFocus();
    sauveResultat();
}

}  // namespace Unit1
