// The parameter panel's fields: digits only, defaults when left empty, the
// labels beside the bars, and the range rule on leaving.
#include "Unit1/RangeRule.h"
#include "Unit1/Unit1.h"
#include "lcl/Dialogs.h"
#include "rtl/Conversions.h"

namespace Unit1 {

namespace {

// A field left empty takes its default; a text of blanks is not empty.
template <class Champ>
void siVide(Champ& champ, const std::string& defaut) {
    if (champ.Text().empty()) champ.SetText(defaut);
}

}  // namespace

// The bounds are worked out before the message opens and set once it is closed.
void TForm1::appliquerRegleDesBornes(bool avecMessage) {
    const std::string haute = Edit4->Text();
    const auto bornes = regleDesBornes(haute, Edit3->Text(), ComboBox2->Text(), TrackBar1->Position());
    if (!bornes) return;
    if (avecMessage) lcl::ShowMessage(messageBorneTropPetite(haute, *bornes));
    Edit4->SetText(rtl::IntToStr(bornes->haute));
    if (bornes->basse) Edit3->SetText(rtl::IntToStr(*bornes->basse));
}

void TForm1::ComboBox2KeyPress(TObject* sender, char& key) { keyPressCEdit(sender, key); }
void TForm1::Edit3KeyPress(TObject* sender, char& key) { keyPressCEdit(sender, key); }
void TForm1::Edit4KeyPress(TObject* sender, char& key) { keyPressCEdit(sender, key); }

void TForm1::Edit3DblClick(TObject*) { Edit3->SetText(""); }
void TForm1::Edit4DblClick(TObject*) { Edit4->SetText(""); }

void TForm1::Edit3Change(TObject*) {}

void TForm1::ComboBox2Exit(TObject*) {
    siVide(*ComboBox2, "1");
    appliquerRegleDesBornes(false);
}

void TForm1::Edit3Exit(TObject*) {
    siVide(*Edit3, "1");
    appliquerRegleDesBornes(false);
}

void TForm1::Edit4Exit(TObject*) {
    siVide(*Edit4, "99");
    appliquerRegleDesBornes(true);
}

void TForm1::TrackBar1Exit(TObject*) { appliquerRegleDesBornes(false); }

void TForm1::TrackBar1Change(TObject*) { Label7->SetCaption(rtl::IntToStr(TrackBar1->Position())); }

void TForm1::TrackBar2Change(TObject*) {
    Label6->SetCaption(rtl::IntToStr(TrackBar2->Position() * 10) + " %");
}

}  // namespace Unit1
