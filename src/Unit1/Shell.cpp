// Start-up and the window's shell: creation, the pupil list, the widths,
// the about box and quitting from the end panel.
#include <algorithm>
#include <utility>
#include <vector>

#include "Unit1/Unit1.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Screen.h"
#include "rtl/Folders.h"
#include "rtl/Random.h"
#include "rtl/SafeRewrite.h"

namespace Unit1 {

void TForm1::FormCreate(TObject*) {
    borneBasse = 0;
    borneHaute = 99;
    rtl::ForceDirectories(dossierEleves);
    rtl::ForceDirectories(dossierParam);
    // What rewrites of the two folders' files left when a copy of the game
    // was ended part-way.
    rtl::SafeRewrite::RemoveLeftovers(dossierEleves);
    rtl::SafeRewrite::RemoveLeftovers(dossierParam);
    Toutdebut();
    rtl::Randomize();
    joueur = aucunJoueur;
    Label5->SetCaption("Nombre de niveaux disponibles : 52.\rPassage au niveau supérieur : 5 point(s).");
    Dimensions();
    ComboBox5->SetText(police);
    ComboBox5->SetItems(lcl::Screen::Fonts());
}

void TForm1::Toutdebut() {
    rtl::ForceDirectories(dossierEleves);
    rtl::ForceDirectories(dossierParam);
    ComboBox1->ClearItems();
    // The prompt is nobody's name: showing it chooses no pupil, and the
    // pupil chosen before keeps the lines list.
    const lcl::TNotifyEvent choix = std::exchange(ComboBox1->OnChange, nullptr);
    ComboBox1->SetText("Qui joue ?");
    ComboBox1->OnChange = choix;
    // Without regard to case; names that are then equal go by their bytes,
    // so that the list's order never depends on the folder's.
    std::vector<std::pair<std::string, std::string>> eleves;  // sort key, name
    for (const rtl::FolderEntry& entry : rtl::ListFolder(dossierEleves))
        if (estEleve(entry.name, entry.kind)) eleves.emplace_back(lcl::CollationKey(entry.name), entry.name);
    std::sort(eleves.begin(), eleves.end());
    std::vector<std::string> noms;
    noms.reserve(eleves.size());
    for (auto& eleve : eleves) noms.push_back(std::move(eleve.second));
    ComboBox1->SetItems(noms);
}

void TForm1::Dimensions() {
    const int w = lcl::Screen::Width();
    const int extra = w > 1024 ? w - 1054 : 0;
    SetWidth(largeurs.Form1 + extra);
    GroupBox1->SetWidth(largeurs.GroupBox1 + extra);
    Panel1->SetWidth(largeurs.Panel1 + extra);
    gauge->SetWidth(largeurs.gauge + extra);
    Param->SetWidth(largeurs.Param + extra);
    Entree->SetWidth(largeurs.Entree + extra);
    ListBox1->SetWidth(largeurs.ListBox1 + extra);
    SetScreenCenter(true);
}

void TForm1::FormClick(TObject*) {}

void TForm1::MenuItem1Click(TObject*) {}

void TForm1::MenuItem2Click(TObject*) {
    lcl::ShowMessage("Ce logiciel vous est proposé par Quillemar\rcontact@quillemar.example");
}

void TForm1::BitBtn4Click(TObject*) { lcl::Application->Terminate(); }

}  // namespace Unit1
