// Handlers and routines whose behaviour is still to come.
#include "Unit1/Unit1.h"

namespace Unit1 {

void TForm1::BitBtn6Click(TObject*) {}
void TForm1::BitBtn8Click(TObject*) {}
void TForm1::BitBtn2Click(TObject*) {}
void TForm1::BitBtn3Click(TObject*) {}
void TForm1::BitBtn1Click(TObject*) {}
void TForm1::Timer2Timer(TObject*) {}
void TForm1::MenuItem5Click(TObject*) {}
void TForm1::MenuItem6Click(TObject*) {}
void TForm1::Timer4Timer(TObject*) {}

void TForm1::jouer() {}
void TForm1::reinitialiser() {}
bool TForm1::dansLeJeu() { return !Entree->Visible(); }

}  // namespace Unit1
