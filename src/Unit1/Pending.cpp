// Handlers and routines whose behaviour is still to come.
#include "Unit1/Unit1.h"

namespace Unit1 {

void TForm1::BitBtn10Click(TObject*) {}
void TForm1::BitBtn7Click(TObject*) {}
void TForm1::BitBtn5Click(TObject*) {}
void TForm1::MenuItem8Click(TObject*) {}

void TForm1::afficherParam() {}
void TForm1::quitterParam() {}

}  // namespace Unit1
