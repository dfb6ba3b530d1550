// The pupil register: registering a pupil, choosing one and loading the
// pupil's file into the lines list.
#include "Unit1/FileName.h"
#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"
#include "rtl/Folders.h"
#include "rtl/SafeRewrite.h"
#include "rtl/TextLines.h"
#include "rtl/TextFile.h"

namespace Unit1 {

namespace {

// A name that can name a file of the data folder, and is not the marker of
// no pupil: a pupil of that name could never be recorded.
bool nomPossible(const std::string& nom) { return nommeUnFichier(nom) && nom != aucunJoueur; }

// Every name that registers can later have its two files rewritten.
bool nomInscriptible(const std::string& nom) {
    return nomPossible(nom) && nom != " " && nom != "Inscrire nouveau joueur ici." &&
           rtl::SafeRewrite::Fits(dossierEleves + nom) &&
           rtl::SafeRewrite::Fits(dossierParam + nom + suffixeParam);
}

}  // namespace

bool estEleve(const std::string& nom, rtl::EntryKind genre) {
    return nomPossible(nom) && genre == rtl::EntryKind::Other;
}

bool estEleve(const std::string& nom) { return estEleve(nom, rtl::KindOf(dossierEleves + nom)); }

void TForm1::Button5Click(TObject*) {
    const std::string nom = Edit2->Text();
    if (!nomInscriptible(nom) || rtl::EntryExists(dossierEleves + nom)) return;
    inscrit(nom, "1", dossierEleves);
    Toutdebut();
    BitBtn1->SetEnabled(false);
}

void TForm1::inscrit(const std::string& nom, const std::string& niveauTexte,
                     const std::string& dossier) {
    rtl::SafeRewrite fichier(dossier + nom);
    fichier.WriteLine("Ton niveau :");
    fichier.WriteLine(niveauTexte);
    fichier.WriteLine("Tes résultats :");
    fichier.Commit();
    creerParametres(nom);
}

void TForm1::Edit2DblClick(TObject*) { Edit2->SetText(""); }

void TForm1::ComboBox1Change(TObject*) {
    chargeinfos();
    if (nommeUnFichier(joueur, suffixeParam)) chargeParametres(joueur);
}

// The file is read once, whole, into the lines list's lines: its second
// line (the empty text when there is none) gives the level, as a second
// reading from the start would find it. `ligne` takes each line read and
// keeps the last, here a copy of it; what it held before goes first.
void TForm1::chargeinfos() {
    ListBox1->ClearItems();
    lignesDe.clear();
    joueur = ComboBox1->Text();
    if (!estEleve(joueur)) return;
    rtl::TextReader fichier(dossierEleves + joueur);
    std::string().swap(ligne);
    rtl::TextLines lignes;
    fichier.ReadLines(lignes);
    fichier.Close();
    if (lignes.size() > 1) ligne = lignes[1];
    niveau = rtl::StrToInt(ligne);
    if (lignes.size() > 2) ligne = lignes.back();
    ListBox1->SetItems(std::move(lignes));
    BitBtn1->SetEnabled(true);
    SetCaption(" Compléter des suites de nombres. Tu es " + joueur + " et tu joues au niveau " +
               rtl::IntToStr(niveau) + ".");
    lignesDe = joueur;
}

}  // namespace Unit1
