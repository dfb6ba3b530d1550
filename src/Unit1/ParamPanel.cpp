// The parameter panel: a pupil's own parameters shown and changed while the
// game waits, then applied, dropped for the level table, or left as they were.
#include "Unit1/Unit1.h"
#include "lcl/Dialogs.h"
#include "rtl/Conversions.h"

namespace Unit1 {

namespace {

const std::string croissante = "Croissante";

// The game shows the operator only for "oui": any other entry (an empty one
// from a short file, a hand-edited one) is shown and given back as "non".
std::string operateurMontre(const std::string& entree) { return entree == "oui" ? "oui" : "non"; }

// Once a game is over its frame is hidden, until the next one is prepared.
bool partieFinie(const TForm1& f) { return !f.GroupBox1->Visible(); }

bool bornesLisibles(const TForm1& f) {
    return rtl::TryStrToInt(f.Edit4->Text()) && rtl::TryStrToInt(f.Edit3->Text()) &&
           rtl::TryStrToInt(f.ComboBox2->Text());
}

}  // namespace

void TForm1::MenuItem8Click(TObject*) {
    if (!dansLeJeu()) return;
    Timer2->SetEnabled(false);
    BitBtn6->Hide();
    // The end panel lies over the middle of this one; it comes back when
    // the panel is left without a new game.
    Fini->Hide();
    Param->Show();
    // On the first field, not on the first button: a Return pressed by
    // reflex as the panel pops up applies nothing.
    Param->TakeFocus(TrackBar1);
    sauveResultat();
    if (estEleve(joueur)) afficherParam();
    else lcl::ShowMessage("Choisissez un joueur SVP.");
}

// Each label after its bar: moving a bar writes the bar's position into its
// label, and the label shows the entry as stored.
void TForm1::afficherParam() {
    ComboBox3->SetItemIndex(parametres[parametre::typeSuite] == "C" ? 0 : 1);
    ComboBox2->SetText(parametres[parametre::ecart]);
    TrackBar1->SetPosition(rtl::StrToInt(parametres[parametre::nbCases]));
    Label7->SetCaption(parametres[parametre::nbCases]);
    TrackBar2->SetPosition(rtl::StrToInt(parametres[parametre::pourcentVides]) / 10);
    Label6->SetCaption(parametres[parametre::pourcentVides] + " %");
    Edit3->SetText(parametres[parametre::borneBasse]);
    Edit4->SetText(parametres[parametre::borneHaute]);
    ComboBox4->SetText(operateurMontre(parametres[parametre::afficherOperateur]));
    Param->Show();
}

void TForm1::quitterParam() {
    // The fields' exits apply the range rule only to a control that had the
    // focus: a bar moved by the mouse wheel has not been through it. A text
    // that is no number is left for differenciation to refuse.
    if (bornesLisibles(*this)) appliquerRegleDesBornes(true);
    parametres[parametre::typeSuite] = ComboBox3->Text() == croissante ? "C" : "D";
    parametres[parametre::ecart] = ComboBox2->Text();
    parametres[parametre::nbCases] = rtl::IntToStr(TrackBar1->Position());
    parametres[parametre::pourcentVides] = rtl::IntToStr(TrackBar2->Position() * 10);
    parametres[parametre::borneBasse] = Edit3->Text();
    parametres[parametre::borneHaute] = Edit4->Text();
    parametres[parametre::afficherOperateur] = ComboBox4->Text();
    differenciation();
}

void TForm1::BitBtn10Click(TObject*) {
    effacerCases(nbCases);
    parametres[parametre::mode] = "oui";
    quitterParam();
    sauverParametres(joueur);
    jouer();
    Param->Hide();
}

// The panel is not read: what was changed on it is dropped.
void TForm1::BitBtn5Click(TObject*) {
    effacerCases(nbCases);
    parametres[parametre::mode] = "non";
    sauverParametres(joueur);
    jouer();
    Param->Hide();
}

// The clock was stopped when the panel opened, so it starts on a full tick.
void TForm1::BitBtn7Click(TObject*) {
    Param->Hide();
    if (partieFinie(*this)) Fini->Show();
    if (temps <= 99) {
        Timer2->SetEnabled(true);
        BitBtn6->Show();
    }
    Param->GiveFocusBack();
}

}  // namespace Unit1
