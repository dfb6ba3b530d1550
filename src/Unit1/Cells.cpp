// The row of cells: one edit per number, made and destroyed with the row.
#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"
#include "rtl/Random.h"

namespace Unit1 {

namespace {

// The font size that fits a text of the given length in a row of n cells;
// 0 for a length that keeps the size it has.
int tailleDePolice(size_t longueur, int n) {
    switch (longueur) {
        case 1: return 55 - n;
        case 2: return 47 - n;
        case 3: return 40 - n;
        default: return 0;
    }
}

void ajusterTaille(lcl::TEdit& cellule) {
    if (int taille = tailleDePolice(cellule.Text().size(), nbCases)) cellule.Font().SetSize(taille);
}

}  // namespace

lcl::TEdit* TForm1::cellule(int i) const {
    return dynamic_cast<lcl::TEdit*>(FindComponent("CaEdit" + rtl::IntToStr(i)));
}

void TForm1::miseEnPlace(int n) {
    creerCases(n);
    valeurs.resize(size_t(std::max(n, 0)), 0);
}

void TForm1::creerCases(int n) {
    Panel1->Hide();
    // Seeded again from the clock, so that every game prepared draws a new
    // sequence of rows.
    rtl::Randomize();
    for (int i = 1; i <= n; ++i) {
        DynEdit = new lcl::TEdit(this);
        DynEdit->SetParent(Panel1);
        DynEdit->SetName("CaEdit" + rtl::IntToStr(i));
        DynEdit->SetEnabled(true);
        DynEdit->SetColor(lcl::clWhite);
        DynEdit->Font().SetName(police);
        DynEdit->Font().SetSize(47 - nbCases);
        DynEdit->SetAlignment(lcl::TAlignment::taCenter);
        DynEdit->SetMaxLength(3);
        DynEdit->SetText(rtl::IntToStr(i));
        DynEdit->OnKeyPress = [this](TObject* s, char& k) { keyPressCEdit(s, k); };
        DynEdit->OnDblClick = [this](TObject* s) { dblClicCEdit(s); };
        DynEdit->OnChange = [this](TObject* s) { changeCEdit(s); };
    }
}

void TForm1::effacerCases(int n) {
    // "Vérifier" goes with the first cell destroyed: with no cell to
    // destroy (n of 0), it keeps its state.
    for (int i = 1; i <= n; ++i) {
        delete cellule(i);
        BitBtn6->Hide();
    }
}

void TForm1::calibrer(const std::string& prefixe) {
    for (int i = 1; i <= nbCases; ++i)
        if (auto* c = dynamic_cast<lcl::TEdit*>(FindComponent(prefixe + rtl::IntToStr(i))))
            ajusterTaille(*c);
}

void TForm1::keyPressCEdit(TObject*, char& key) {
    if (key != lcl::keyBackspace && key != lcl::keyReturn && !(key >= '0' && key <= '9')) key = 0;
}

void TForm1::dblClicCEdit(TObject* sender) {
    auto* c = static_cast<lcl::TEdit*>(sender);
    if (c->ReadOnly()) return;
    c->SetText("");
    c->SetColor(lcl::clWhite);
}

void TForm1::changeCEdit(TObject* sender) {
    auto* c = static_cast<lcl::TEdit*>(sender);
    ajusterTaille(*c);
    c->SetAlignment(lcl::TAlignment::taCenter);
}

}  // namespace Unit1
