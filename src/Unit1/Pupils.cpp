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

// The file is read once: its first two lines give the level, and then all
// its lines go to the lines list, as a second reading from the start would.
// Its lines are held once there, and `ligne` keeps the last one: a long
// line that it kept before is let go before the rest is read.
void TForm1::chargeinfos() {
    ListBox1->ClearItems();
    lignesDe.clear();
    joueur = ComboBox1->Text();
    if (!estEleve(joueur)) return;
    rtl::TextReader fichier(dossierEleves + joueur);
    rtl::TextLines lignes;
    lignes.push_back(ligne = fichier.ReadLine());
    lignes.push_back(ligne = fichier.ReadLine());
    ligne.shrink_to_fit();
    niveau = rtl::StrToInt(ligne);
    fichier.ReadLines(lignes);
    if (lignes.size() > 2) ligne = lignes.back();
    fichier.Close();
    ListBox1->SetItems(std::move(lignes));
    BitBtn1->SetEnabled(true);
    SetCaption(" Compléter des suites de nombres. Tu es " + joueur + " et tu joues au niveau " +
               rtl::IntToStr(niveau) + ".");
    lignesDe = joueur;
}

}  // namespace Unit1
