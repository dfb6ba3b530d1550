#pragma once
// The game window and the game's state.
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
#include "Unit1/Parameters.h"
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
    // The range rule on the panel's fields; only the upper-bound field's own
    // exit, and applying the panel, show its message.
    void appliquerRegleDesBornes(bool avecMessage);
};

extern TForm1* Form1;

// ---- The game's state ----

#define VARIABLE(type, name, start) extern type name;
#include "Unit1/State.def"

// Puts every variable of the state back to its start value.
void ResetState();

inline constexpr lcl::TColor couleurDonnee = 0xFEDFAA;
inline const std::string aucunJoueur = "null";  // joueur while no pupil is chosen
inline const std::string dossierEleves = "./Eleves/KOLVAN/";
inline const std::string dossierParam = "./Eleves/KOLVAN/Param/";
inline const std::string suffixeParam = ".param";  // after the pupil's name

// The widths of the window and of the parts that follow the screen's width,
// as on a screen 1054 pixels wide: Dimensions adds the difference to each,
// on any screen wider than 1024.
struct Largeurs {
    int Form1, Entree, ListBox1, Param, GroupBox1, Panel1, gauge;
};
inline constexpr Largeurs largeurs = {.Form1 = 1000,
                                      .Entree = 985,
                                      .ListBox1 = 608,
                                      .Param = 980,
                                      .GroupBox1 = 966,
                                      .Panel1 = 945,
                                      .gauge = 326};

// Whether the name designates a pupil: one that can name a file of the data
// folder (nommeUnFichier), other than aucunJoueur, whose entry there is not
// a folder. The one test of the pupil list, the choice of a pupil, "Jouer"
// and "Paramètres individuels".
bool estEleve(const std::string& nom);
// The same test for a name whose entry in the data folder is of a kind
// already known (symbolic links followed), as the folder's listing gives it.
bool estEleve(const std::string& nom, rtl::EntryKind genre);

}  // namespace Unit1
