// The font box: the family of the cells, for the row shown and the rows to come.
#include "Unit1/Unit1.h"

namespace Unit1 {

namespace {

// Only the family changes: the cells keep their size, colour and text.
void appliquerPolice(const TForm1& form) {
    for (int i = 1; i <= nbCases; ++i)
        if (lcl::TEdit* c = form.cellule(i)) c->Font().SetName(police);
}

}  // namespace

void TForm1::ComboBox5Change(TObject*) {
    police = nomPolice(ComboBox5->Text());
    appliquerPolice(*this);
}

void TForm1::ComboBox5Exit(TObject*) {
    police = ComboBox5->Text();
    appliquerPolice(*this);
}

// The list stays as start-up filled it.
void TForm1::ComboBox5GetItems(TObject*) {}

}  // namespace Unit1
