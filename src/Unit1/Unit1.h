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

namespace Unit1 {

using lcl::TObject;

class TForm1 : public lcl::TForm {
public:
    explicit TForm1(lcl::TComponent* owner);
    std::string ClassName() const override { return "TForm1"; }
    std::map<std::string, lcl::THandler> Handlers() override;
    bool BindField(const std::string& name, lcl::TComponent* component) override;

    // On the window, in creation order.
    lcl::TImage* Image2 = nullptr;
    lcl::TLabel* gauge = nullptr;
    lcl::TLabel* Label1 = nullptr;
    lcl::TLabel* Label12 = nullptr;
    lcl::TShape* Shape3 = nullptr;
    lcl::TLabel* Label2 = nullptr;
    lcl::TLabel* Label13 = nullptr;
    lcl::TComboBox* ComboBox5 = nullptr;
    lcl::TBitBtn* BitBtn6 = nullptr;
    lcl::TBitBtn* BitBtn8 = nullptr;
    lcl::TGroupBox* GroupBox1 = nullptr;
    lcl::TPanel* Panel1 = nullptr;
    // The parameter panel.
    lcl::TPanel* Param = nullptr;
    lcl::TShape* Shape2 = nullptr;
    lcl::TShape* Shape1 = nullptr;
    lcl::TLabel* Label3 = nullptr;
    lcl::TLabel* Label7 = nullptr;
    lcl::TLabel* Label6 = nullptr;
    lcl::TLabel* Label8 = nullptr;
    lcl::TLabel* Label9 = nullptr;
    lcl::TLabel* Label10 = nullptr;
    lcl::TLabel* Label11 = nullptr;
    lcl::TBitBtn* BitBtn10 = nullptr;
    lcl::TTrackBar* TrackBar1 = nullptr;
    lcl::TBitBtn* BitBtn7 = nullptr;
    lcl::TTrackBar* TrackBar2 = nullptr;
    lcl::TComboBox* ComboBox2 = nullptr;
    lcl::TComboBox* ComboBox3 = nullptr;
    lcl::TEdit* Edit3 = nullptr;
    lcl::TEdit* Edit4 = nullptr;
    lcl::TComboBox* ComboBox4 = nullptr;
    lcl::TBitBtn* BitBtn5 = nullptr;
    // The end panel.
    lcl::TPanel* Fini = nullptr;
    lcl::TBitBtn* BitBtn2 = nullptr;
    lcl::TBitBtn* BitBtn3 = nullptr;
    lcl::TBitBtn* BitBtn4 = nullptr;
    // The pupil panel.
    lcl::TPanel* Entree = nullptr;
    lcl::TLabel* Label5 = nullptr;
    lcl::TImage* Image1 = nullptr;
    lcl::TComboBox* ComboBox1 = nullptr;
    lcl::TBitBtn* BitBtn1 = nullptr;
    lcl::TEdit* Edit2 = nullptr;
    lcl::TButton* Button5 = nullptr;
    lcl::TListBox* ListBox1 = nullptr;
    // Not shown.
    lcl::TTimer* Timer2 = nullptr;
    lcl::TMainMenu* MainMenu1 = nullptr;
    lcl::TMenuItem* MenuItem3 = nullptr;
    lcl::TMenuItem* MenuItem5 = nullptr;
    lcl::TMenuItem* MenuItem6 = nullptr;
    lcl::TMenuItem* MenuItem4 = nullptr;
    lcl::TMenuItem* MenuItem7 = nullptr;
    lcl::TMenuItem* MenuItem8 = nullptr;
    lcl::TMenuItem* MenuItem1 = nullptr;
    lcl::TMenuItem* MenuItem2 = nullptr;
    lcl::TTimer* Timer4 = nullptr;

    // The cell being set up while a row is created.
    lcl::TEdit* DynEdit = nullptr;

    // Start-up and window shell.
    void FormCreate(TObject* sender);
    void Toutdebut();
    void Dimensions();
    void FormClick(TObject* sender);
    void MenuItem1Click(TObject* sender);
    void MenuItem2Click(TObject* sender);
    void BitBtn4Click(TObject* sender);

    // Row shape.
    void leniveau();
    void differenciation();

    // The row of cells.
    void miseEnPlace(int n);
    void creerCases(int n);
    void effacerCases(int n);
    void calibrer(const std::string& prefixe);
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

    // Pupils, game flow, results, parameters and the cells' font.
    void FormClose(TObject* sender, lcl::TCloseAction& action);
    void ComboBox5Change(TObject* sender);
    void ComboBox5Exit(TObject* sender);
    void ComboBox5GetItems(TObject* sender);
    void BitBtn6Click(TObject* sender);
    void BitBtn8Click(TObject* sender);
    void BitBtn10Click(TObject* sender);
    void TrackBar1Change(TObject* sender);
    void TrackBar1Exit(TObject* sender);
    void BitBtn7Click(TObject* sender);
    void TrackBar2Change(TObject* sender);
    void ComboBox2Exit(TObject* sender);
    void ComboBox2KeyPress(TObject* sender, char& key);
    void Edit3Change(TObject* sender);
    void Edit3DblClick(TObject* sender);
    void Edit3Exit(TObject* sender);
    void Edit3KeyPress(TObject* sender, char& key);
    void Edit4DblClick(TObject* sender);
    void Edit4Exit(TObject* sender);
    void Edit4KeyPress(TObject* sender, char& key);
    void BitBtn5Click(TObject* sender);
    void BitBtn2Click(TObject* sender);
    void BitBtn3Click(TObject* sender);
    void ComboBox1Change(TObject* sender);
    void BitBtn1Click(TObject* sender);
    void Edit2DblClick(TObject* sender);
    void Button5Click(TObject* sender);
    void Timer2Timer(TObject* sender);
    void MenuItem5Click(TObject* sender);
    void MenuItem6Click(TObject* sender);
    void MenuItem4Click(TObject* sender);
    void MenuItem8Click(TObject* sender);
    void Timer4Timer(TObject* sender);
};

extern TForm1* Form1;

// ---- The game's state ----

extern std::string joueur;  // "null": no pupil
extern std::int32_t niveau;
extern std::int32_t score;
extern std::int32_t temps;
extern std::int32_t attente;
extern std::int32_t dejaEnregistre;

// Row shape.
extern std::int32_t nbCases;
extern std::int32_t ecart;
extern std::int32_t pourcentVides;
extern std::int32_t borneBasse;
extern std::int32_t borneHaute;
extern std::string typeSuite;          // "C" increasing, anything else decreasing
extern std::string afficherOperateur;  // "oui" shows the operator
// mode, carried along, direction, step, cells, percent empty, lowest, upper bound, operator
extern std::array<std::string, 9> parametres;

// The current row.
extern std::vector<std::int32_t> valeurs;
extern std::int32_t nbDonnees;
extern std::vector<std::int32_t> positionsDonnees;
extern std::int32_t tirage;
extern std::int32_t depart1, depart2, depart3, depart4;
extern std::string texteOperateur;
extern std::string texteSens;

extern std::string police;
extern const lcl::TColor couleurDonnee;
extern lcl::TColor couleurJauge;

extern const std::string dossierEleves;
extern const std::string dossierParam;

// Base widths of Form1, Entree, ListBox1, Param, GroupBox1, Panel1, gauge.
inline constexpr std::array<int, 7> largeurs = {1000, 985, 608, 980, 966, 945, 326};

// The family named by a font-list entry "family [qualifier]".
std::string nomPolice(const std::string& s);

}  // namespace Unit1
