#pragma once
// The game window and the game's state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lcl/Button.h"
#include "lcl/ComboBox.h"
#include "lcl/Edit.h"
#include "lcl/Form.h"
#include "lcl/Image.h"
#include "lcl/Label.h"
#include "lcl/ListBox.h"
#include "lcl/Menus.h"
#include "lcl/Panel.h"
#include "lcl/Shape.h"
#include "lcl/Timer.h"
#include "lcl/TrackBar.h"
#include "Unit1/FontName.h"
#include "rtl/Folders.h"

namespace Unit1 {

using lcl::TObject;

class TForm1 : public lcl::TForm {
public:
    explicit TForm1(lcl::TComponent* owner);
    std::string ClassName() const override { return "TForm1"; }
    std::map<std::string, lcl::THandler> Handlers() override;
    bool BindField(const std::string& name, lcl::TComponent* component) override;

    // Registers the window's layout, once, before any window is made.
    static void RegisterLayout();

#define COMPONENT(cls, name) lcl::cls* name = nullptr;
#include "Unit1/Components.def"

    // The cell being set up while a row is created.
    lcl::TEdit* DynEdit = nullptr;

    // The handlers the layout binds.
#define NOTIFY(name) void name(TObject* sender);
#define KEY(name) void name(TObject* sender, char& key);
#define CLOSE(name) void name(TObject* sender, lcl::TCloseAction& action);
#include "Unit1/Components.def"

    // Start-up and window shell.
    void Toutdebut();
    void Dimensions();

    // Row shape.
    void leniveau();
    void differenciation();

    // The row of cells.
    void miseEnPlace(int n);
    void creerCases(int n);
    void effacerCases(int n);
    void calibrer(const std::string& prefixe);
    // The cells' handlers, given to each cell as it is made.
    void keyPressCEdit(TObject* sender, char& key);
    void dblClicCEdit(TObject* sender);
    void changeCEdit(TObject* sender);
    // Cell i of the row, or null when it does not exist.
    lcl::TEdit* cellule(int i) const;

    // Rows and checking.
    void proposer1();
    static bool dansLarray(std::int32_t v, std::vector<std::int32_t> a);
    void verifier();

    // Gauge and score.
    void gaugeProgress(std::int32_t p);
    void lescore(std::int32_t pts);

    // Pupils and their files.
    void inscrit(const std::string& nom, const std::string& niveauTexte,
                 const std::string& dossier);
    void chargeinfos();
    void creerParametres(const std::string& nom);
    void sauverParametres(const std::string& nom);
    void chargeParametres(const std::string& nom);

    // Game flow.
    void jouer();
    void reinitialiser();
    // The guard of the game's menu commands: true once a pupil has entered
    // the game; while the pupil panel is shown, a message and false.
    bool dansLeJeu();

    // Results.
    void sauveResultat();
    // sauveResultat before another pupil may be chosen: a result whose
    // recording fails then is given up, never written into another file.
    void sauveAvantChangement();
    void enregistrer(const std::string& nom, const std::string& ligne);

    // Parameter panel.
    void afficherParam();
    void quitterParam();
};

extern TForm1* Form1;

// ---- The game's state ----

// mode, carried along, direction, step, cells, percent empty, lowest, upper bound, operator
using Parametres = std::array<std::string, 9>;

#define VARIABLE(type, name, start) extern type name;
#include "Unit1/State.def"

// Puts every variable of the state back to its start value.
void ResetState();

inline constexpr lcl::TColor couleurDonnee = 0xFEDFAA;
inline const std::string aucunJoueur = "null";  // joueur while no pupil is chosen
inline const std::string dossierEleves = "./Eleves/KOLVAN/";
inline const std::string dossierParam = "./Eleves/KOLVAN/Param/";

// Base widths of Form1, Entree, ListBox1, Param, GroupBox1, Panel1, gauge.
inline constexpr std::array<int, 7> largeurs = {1000, 985, 608, 980, 966, 945, 326};

// Whether the name designates a pupil: the one test of the whole program.
bool estEleve(const std::string& nom);
// The same test for a name whose entry in the data folder is of a kind
// already known (symbolic links followed), as the folder's listing gives it.
bool estEleve(const std::string& nom, rtl::EntryKind genre);

}  // namespace Unit1
