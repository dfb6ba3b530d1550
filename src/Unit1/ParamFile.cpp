// The pupil's parameter file: nine lines, the nine parameters in order.
#include "Unit1/Unit1.h"
#include "rtl/Folders.h"
#include "rtl/SafeRewrite.h"
#include "rtl/TextFile.h"

namespace Unit1 {

namespace {

// Appends the name and suffix to the parameter folder: "x" gives "./Eleves/KOLVAN/Param/x.param".
std::string cheminParametres(const std::string& nom) { return dossierParam + nom + suffixeParam; }

void ecrireParametres(const std::string& nom, const Parametres& valeurs) {
    rtl::SafeRewrite fichier(cheminParametres(nom));
    // One entry per line in index order, the order chargeParametres reads them back in.
    for (const std::string& valeur : valeurs) fichier.WriteLine(valeur);
    fichier.Commit();
}

}  // namespace

void TForm1::creerParametres(const std::string& nom) {
    // Writes the new-pupil defaults, not the current parametres, which are left as they are.
    ecrireParametres(nom, parametresNouvelEleve);
}

void TForm1::sauverParametres(const std::string& nom) { ecrireParametres(nom, parametres); }

void TForm1::chargeParametres(const std::string& nom) {
    const std::string chemin = cheminParametres(nom);
    // Without a file, parametres keeps what it held, such as the start values.
    if (!rtl::EntryExists(chemin)) return;
    rtl::TextReader fichier(chemin);
    for (std::string& valeur : parametres) valeur = fichier.ReadLine();
    fichier.Close();
}

}  // namespace Unit1
