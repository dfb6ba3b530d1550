// Making a row and checking it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"
#include "rtl/Random.h"

namespace Unit1 {

namespace {

// A start must differ from the three starts before the last one, lie at
// least 5 away from the last one and not below the lowest number.
bool departRefuse(std::int64_t v) {
    return v == depart1 || v == depart2 || v == depart3 || std::llabs(v - depart4) < 5 ||
           v < borneBasse;
}

// The history rules out at most 12 values: a range of more than that always
// holds a start that passes.
constexpr std::int64_t exclusParHistorique = 12;

// Starts are drawn below n = borneHaute - nbCases * ecart until one passes.
// Values below the lowest number never pass, so they are not drawn; and
// when so few values remain that none may pass (only a hand-edited
// parameter file gives such a range), the start is drawn among those that
// do, or is the lowest number when none does.
std::int32_t tirerDepart(std::int64_t n) {
    const std::int64_t bas = std::max<std::int64_t>(borneBasse, 0);
    std::int64_t t = 0;
    if (!departRefuse(t)) return 0;
    if (n - bas > exclusParHistorique) {
        while (departRefuse(t)) t = bas + rtl::Random(std::int32_t(n - bas));
        return std::int32_t(t);
    }
    std::vector<std::int32_t> possibles;
    for (std::int64_t v = bas; v < n; ++v)
        if (!departRefuse(v)) possibles.push_back(std::int32_t(v));
    if (possibles.empty()) return std::int32_t(bas);
    return possibles[size_t(rtl::Random(std::int32_t(possibles.size())))];
}

// Given cells are drawn among cells 1 to nbCases - 1, so at most that many.
std::int32_t nombreDeDonnees() {
    const std::int64_t voulues = (100 - std::int64_t(pourcentVides)) * nbCases / 100;
    return std::int32_t(std::clamp<std::int64_t>(voulues, 0, std::max(nbCases - 1, 0)));
}

}  // namespace

bool TForm1::dansLarray(std::int32_t v, std::vector<std::int32_t> a) {
    for (std::int32_t e : a) {
        if (e == v) return true;
        if (e == 0) return false;
    }
    return false;
}

void TForm1::proposer1() {
    if (valeurs.size() < size_t(nbCases)) valeurs.resize(size_t(nbCases), 0);
    nbDonnees = nombreDeDonnees();
    rangeeComptee = false;
    Panel1->Hide();
    for (int i = 1; i <= nbCases; ++i)
        if (lcl::TEdit* c = cellule(i)) {
            c->SetColor(lcl::clWhite);
            c->SetReadOnly(false);
            c->SetMaxLength(3);
            c->SetText("");
        }

    const std::int32_t depart =
        tirerDepart(std::int64_t(borneHaute) - std::int64_t(nbCases) * ecart);
    depart1 = depart2;
    depart2 = depart3;
    depart3 = depart4;
    depart4 = depart;

    const bool croissante = typeSuite == "C";
    std::int32_t valeur = depart;
    for (int i = 1; i <= nbCases; ++i) {
        const int numero = croissante ? i : nbCases - i + 1;
        valeurs[size_t(numero - 1)] = valeur;
        if (lcl::TEdit* c = cellule(numero)) {
            // Numbers of more than three digits (a hand-edited upper bound)
            // are shown whole, so that the row can still be completed.
            const std::string texte = rtl::IntToStr(valeur);
            if (int(texte.size()) > c->MaxLength()) c->SetMaxLength(int(texte.size()));
            c->SetText(texte);
        }
        valeur = std::int32_t(std::uint32_t(valeur) + std::uint32_t(ecart));
    }

    // The given cells: distinct cells drawn below nbCases, 0 refused, so the
    // last cell is never given.
    positionsDonnees.assign(size_t(nbDonnees), 0);
    for (int i = 1; i <= nbDonnees; ++i) {
        std::int32_t tirage = 0;
        while (dansLarray(tirage, positionsDonnees) || tirage == 0) tirage = rtl::Random(nbCases);
        positionsDonnees[size_t(i - 1)] = tirage;
    }
    for (std::int32_t p : positionsDonnees)
        if (lcl::TEdit* c = cellule(p)) {
            c->SetColor(couleurDonnee);
            c->SetReadOnly(true);
        }
    positionsDonnees.clear();

    for (int i = 1; i <= nbCases; ++i)
        if (lcl::TEdit* c = cellule(i); c && c->Color() == lcl::clWhite) c->SetText("");
    calibrer("CaEdit");

    texteOperateur = croissante ? " (+" + rtl::IntToStr(ecart) + ") "
                                : " (- " + rtl::IntToStr(ecart) + ") ";
    if (afficherOperateur == "oui") {
        Label2->Show();
        Label2->SetCaption((croissante ? "+ " : "- ") + rtl::IntToStr(ecart));
        Label2->SetLeft(Shape3->Left() + (Shape3->Width() - Label2->Width()) / 2);
    } else {
        Label2->Hide();
    }
    Panel1->Show();
}

void TForm1::verifier() {
    int justes = 0;
    for (int i = 1; i <= nbCases; ++i) {
        lcl::TEdit* c = cellule(i);
        if (!c || size_t(i) > valeurs.size()) continue;
        const bool juste = c->Text() == rtl::IntToStr(valeurs[size_t(i - 1)]);
        if (juste) ++justes;
        if (c->Color() != couleurDonnee) c->SetColor(juste ? lcl::clLime : lcl::clRed);
    }
    // A row scores once: checked right again during the pause, it only
    // starts the pause's count again.
    if (justes == nbCases) {
        if (!rangeeComptee) {
            rangeeComptee = true;
            ++score;
            lescore(score);
        }
        attente = 0;
        Timer4->SetEnabled(true);
    }
}

}  // namespace Unit1
