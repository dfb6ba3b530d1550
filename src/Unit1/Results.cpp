// Recording a game: its result line added to the pupil's history, the level
// raised after a good game, and the two ways of quitting that record first.
#include <cstdint>
#include <limits>
#include <string_view>

#include "Unit1/ResultLines.h"
#include "Unit1/FileName.h"
#include "Unit1/Unit1.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "rtl/Conversions.h"
#include "rtl/Dates.h"
#include "rtl/Exceptions.h"
#include "rtl/SafeRewrite.h"
#include "rtl/TextLines.h"

namespace Unit1 {

namespace {

Partie partieEnCours() {
    return {.date = rtl::DateToday(),
            .niveau = niveau,
            .typeSuite = typeSuite,
            .borneBasse = borneBasse,
            .borneHaute = borneHaute,
            .texteSens = texteSens,
            .texteOperateur = texteOperateur,
            .basseParametres = parametres[parametre::borneBasse],
            .hauteParametres = parametres[parametre::borneHaute],
            .score = score};
}

std::int32_t niveauApres(std::int32_t niveauJoue, std::int32_t points, bool modeNiveaux) {
    // A level past the 32-bit range could never be read back.
    const bool monte = modeNiveaux && points > 5 &&
                       niveauJoue < std::numeric_limits<std::int32_t>::max();
    return monte ? niveauJoue + 1 : niveauJoue;
}

}  // namespace

void TForm1::sauveResultat() {
    if (score == 0) return;
    const Partie partie = partieEnCours();
    enregistrer(joueur, modeNiveau(parametres) ? ligneNiveau(partie) : ligneParametres(partie));
    score = 0;
}

// The pupil is about to change. A result still unrecorded (its recording
// failed before) belongs to the pupil who played it, whose history the lines
// list still holds: it is recorded now, or, should that fail again, given
// up, and said so, rather than carried over to whoever plays next.
void TForm1::sauveAvantChangement() {
    try {
        sauveResultat();
    } catch (const rtl::EInOutError&) {
        if (dejaEnregistre == 1) throw;  // recorded; only reading it back failed
        lcl::ShowMessage("Le fichier de " + joueur + " n'a pas pu être écrit :\r" +
                         "ce résultat n'est pas enregistré.");
        score = 0;
        dejaEnregistre = 1;
    }
}

void TForm1::enregistrer(const std::string& nom, const std::string& ligne) {
    if (score == 0 || nom == aucunJoueur || dejaEnregistre == 1 || !nommeUnFichier(nom)) {
        dejaEnregistre = 1;
        return;
    }
    // The history is rewritten from the lines list: when that list does not
    // hold this pupil's whole file, rewriting would cut the history short.
    if (lignesDe != nom) {
        lcl::ShowMessage("Le fichier de " + nom + " n'a pas pu être lu en entier :\r" +
                         "ce résultat n'est pas enregistré.");
        dejaEnregistre = 1;
        return;
    }
    const std::int32_t nouveauNiveau = niveauApres(niveau, score, modeNiveau(parametres));
    rtl::SafeRewrite fichier(dossierEleves + nom);
    fichier.WriteLine("Ton niveau :");
    fichier.WriteLine(rtl::IntToStr(nouveauNiveau));
    const rtl::TextLines& lignes = ListBox1->Items();
    // In order, each line found from the one before.
    std::size_t numero = 0;
    for (const std::string_view l : lignes)
        if (numero++ >= 2) fichier.WriteLine(l);
    fichier.WriteLine(ligne);
    fichier.Commit();
    // Recorded from here on, even should the reload fail: a second attempt
    // would add the line twice and raise the level twice.
    niveau = nouveauNiveau;
    dejaEnregistre = 1;
    chargeinfos();
}

void TForm1::FormClose(TObject*, lcl::TCloseAction&) {
    const Partie partie = partieEnCours();
    // Only the "oui" the game writes closes as individual play: a hand-edited
    // mode gets the close's own line, which names the level and the range played.
    const bool individuel = parametres[parametre::mode] == "oui";
    enregistrer(joueur, individuel ? ligneParametres(partie) : ligneFermeture(partie));
}

void TForm1::MenuItem4Click(TObject*) {
    sauveResultat();
    lcl::Application->Terminate();
}

}  // namespace Unit1
