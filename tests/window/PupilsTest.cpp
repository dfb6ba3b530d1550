// The pupil register on the real window: registering by typing a name and
// clicking "Inscrire", choosing a pupil by typing, erasing, pasting or from
// the list, and what each choice loads.
#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "Files.h"
#include "Harness.h"
#include "PupilFiles.h"
#include "rtl/SafeRewrite.h"

namespace fs = std::filesystem;
using namespace Unit1;
using harness::GameWindow;
using pupilfiles::eleves;
using pupilfiles::param;

namespace {

const std::string nouveau = "Ton niveau :\n1\nTes résultats :\n";
const std::string defauts = "non\n1\nC\n1\n5\n40\n0\n99\noui\n";
const std::string titre = "Compléter des suites numériques.";
const std::string lina =
    "Ton niveau :\n4\nTes résultats :\n5-3-12 -> Niveau 3 (C) 0 à 99 : 7 point(s).\n"
    "6-3-12 -> Niveau 3 (C) 0 à 99 : 4 point(s).\n";
const std::vector<std::string> lignesLina = {
    "Ton niveau :", "4", "Tes résultats :", "5-3-12 -> Niveau 3 (C) 0 à 99 : 7 point(s).",
    "6-3-12 -> Niveau 3 (C) 0 à 99 : 4 point(s)."};
const Parametres parametresLina = {"oui", "1", "D", "2", "6", "50", "10", "60", "non"};

std::string legende(const std::string& nom, int niveau) {
    return " Compléter des suites de nombres. Tu es " + nom + " et tu joues au niveau " +
           std::to_string(niveau) + ".";
}

class Pupils : public GameWindow {
protected:
    // Lina, Li and adam with their files; Lina with her parameters.
    void SetUp() override {
        GameWindow::SetUp();
        WriteBytes(eleves + "Lina", lina);
        WriteBytes(param + "Lina.param", "oui\n1\nD\n2\n6\n50\n10\n60\nnon\n");
        WriteBytes(eleves + "Li", "Ton niveau :\n2\nTes résultats :\n");
        WriteBytes(eleves + "adam", "Ton niveau :\n9\nTes résultats :\n");
        form().Toutdebut();
        // Every change of the pupil list's text, as the handler saw it.
        ComboBox1Change = form().ComboBox1->OnChange;
        form().ComboBox1->OnChange = [this](lcl::TObject* sender) {
            changes_.push_back(form().ComboBox1->Text());
            ComboBox1Change(sender);
        };
    }

    lcl::TComboBox& list() { return *form().ComboBox1; }
    std::vector<std::string> lines() {
        const rtl::TextLines& items = form().ListBox1->Items();
        return {items.begin(), items.end()};
    }

    // Types into the registration field, in place of what it holds, and
    // clicks "Inscrire".
    void registerTyping(const std::string& nom) {
        harness::Focus(*form().Edit2);
        form().Edit2->SetText("");
        harness::Type(nom);
        ASSERT_EQ(form().Edit2->Text(), nom);
        harness::ClickCentre(*form().Button5);
    }

    // Types into the pupil list after what it holds.
    void typeInList(const std::string& text) {
        harness::Focus(list());
        harness::PressKey(GDK_End);
        harness::Type(text);
    }

    // Opens the list's drop-down with its arrow and clicks the item.
    void chooseFromList(const std::string& item) {
        const auto& items = list().Items();
        const auto at = std::find(items.begin(), items.end(), item);
        ASSERT_NE(at, items.end()) << item;
        const GdkRectangle box = harness::ScreenRect(list());
        harness::Click(box.x + box.width - 10, box.y + box.height / 2);
        harness::Pump(100);
        GtkTreeView* dropDown = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next) {
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(w->data));
            if (gtk_widget_get_mapped(GTK_WIDGET(w->data)) && GTK_IS_SCROLLED_WINDOW(child))
                dropDown = GTK_TREE_VIEW(gtk_bin_get_child(GTK_BIN(child)));
        }
        g_list_free(windows);
        ASSERT_NE(dropDown, nullptr) << "the drop-down is open";
        GtkTreePath* row = gtk_tree_path_new_from_indices(int(at - items.begin()), -1);
        GdkRectangle cell;
        gtk_tree_view_get_cell_area(dropDown, row, nullptr, &cell);
        gtk_tree_path_free(row);
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_tree_view_get_bin_window(dropDown), &x, &y);
        harness::Click(x + cell.x + cell.width / 2, y + cell.y + cell.height / 2);
        harness::Pump(50);
    }

    // What a choice may change, all at once.
    struct Vu {
        std::string joueur, lignesDe, caption;
        std::vector<std::string> lines;
        std::int32_t niveau;
        bool jouer;
        Parametres parametres;
        bool operator==(const Vu&) const = default;
        friend void PrintTo(const Vu& v, std::ostream* out) {
            *out << "joueur \"" << v.joueur << "\", lignesDe \"" << v.lignesDe << "\", caption \""
                 << v.caption << "\", " << v.lines.size() << " lines, niveau " << v.niveau
                 << (v.jouer ? ", Jouer enabled" : ", Jouer disabled") << ", mode \""
                 << v.parametres[parametre::mode] << "\"";
        }
    };
    Vu vu() {
        return {joueur, lignesDe,  form().Caption(), lines(), niveau, form().BitBtn1->Enabled(),
                parametres};
    }

    lcl::TNotifyEvent ComboBox1Change;
    std::vector<std::string> changes_;
};

}  // namespace

// ---- Registration ----

TEST_F(Pupils, RegisteringLinaMakesHerTwoFilesAndListsHer) {
    fs::remove(eleves + "Lina");
    fs::remove(param + "Lina.param");
    WriteBytes(eleves + "Zoe", "Ton niveau :\n1\nTes résultats :\n");
    list().SetText("Li");
    const Vu avant = vu();
    ASSERT_TRUE(form().BitBtn1->Enabled());

    registerTyping("Lina");

    EXPECT_EQ(ReadBytes(eleves + "Lina"), nouveau);
    EXPECT_EQ(nouveau.size(), 32u);
    EXPECT_EQ(ReadBytes(param + "Lina.param"), defauts);
    EXPECT_EQ(list().Text(), "Qui joue ?");
    EXPECT_EQ(list().Items(), (std::vector<std::string>{"adam", "Li", "Lina", "Zoe"}));
    EXPECT_FALSE(form().BitBtn1->Enabled());
    EXPECT_EQ(form().Edit2->Text(), "Lina");
    Vu apres = vu();
    apres.jouer = avant.jouer;
    EXPECT_EQ(apres, avant) << "the new pupil is not chosen: Li keeps the lines list";
    EXPECT_EQ(lignesDe, "Li");
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(errors_.empty());
}

// Names are kept as typed, blanks and letter case included; a link in the
// place of a file is replaced, and what it leads to is left alone.
TEST_F(Pupils, NamesRegisterExactlyAsTyped) {
    WriteBytes("passwd", "root:x:0:0\n");
    fs::create_symlink("../../../passwd", param + "Bob.param");
    fs::create_symlink("../../passwd-absent", eleves + "Perdu");
    for (const std::string nom : {"  ", " Lina", "Lina ", "ADAM", "Bob", "Perdu", "Ana.b-c_d"}) {
        registerTyping(nom);
        EXPECT_EQ(ReadBytes(eleves + nom), nouveau) << '"' << nom << '"';
        EXPECT_FALSE(fs::is_symlink(eleves + nom)) << nom;
        EXPECT_EQ(ReadBytes(param + nom + ".param"), defauts) << nom;
        EXPECT_FALSE(fs::is_symlink(param + nom + ".param")) << nom;
        const auto& items = list().Items();
        EXPECT_NE(std::find(items.begin(), items.end(), nom), items.end()) << nom;
    }
    EXPECT_EQ(ReadBytes("passwd"), "root:x:0:0\n");
    EXPECT_FALSE(fs::exists("passwd-absent"));
    EXPECT_TRUE(errors_.empty());

    // Names are bytes: UTF-8 as typed.
    form().Edit2->SetText("Léa Noël");
    harness::ClickCentre(*form().Button5);
    EXPECT_EQ(ReadBytes(eleves + "Léa Noël"), nouveau);
}

TEST_F(Pupils, RefusedNamesChangeNothingAndShowNothing) {
    fs::create_directory(eleves + "classe");
    fs::create_symlink("adam", eleves + "lien");
    // The parameter file of a name one byte longer than the longest that
    // registers could not be rewritten.
    std::string longest(200, 'n');
    while (rtl::SafeRewrite::Fits(param + longest + "n.param")) longest += 'n';
    const std::vector<std::string> refused = {
        "Inscrire nouveau joueur ici.", "", " ", "Param", "a/b", ".", "..", "adam", "classe",
        "lien", "null", longest + "n", std::string(250, 'n'), std::string(256, 'n')};
    list().SetText("Lina");
    const auto files = pupilfiles::Tree();
    const auto items = list().Items();
    const Vu avant = vu();
    for (const std::string& nom : refused) {
        if (nom == refused.front() || nom.size() > 100) {
            form().Edit2->SetText(nom);
            harness::ClickCentre(*form().Button5);
        } else {
            registerTyping(nom);
        }
        EXPECT_EQ(pupilfiles::Tree(), files) << '"' << nom << '"';
        EXPECT_EQ(list().Items(), items) << nom;
        EXPECT_EQ(list().Text(), "Lina") << nom;
        EXPECT_EQ(vu(), avant) << nom;
        EXPECT_EQ(form().Edit2->Text(), nom);
    }
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(errors_.empty());

    form().Edit2->SetText(longest);
    harness::ClickCentre(*form().Button5);
    EXPECT_EQ(ReadBytes(eleves + longest), nouveau) << longest.size() << " bytes register";
    EXPECT_EQ(ReadBytes(param + longest + ".param"), defauts);
    form().inscrit(longest, "2", dossierEleves);
    EXPECT_EQ(ReadBytes(eleves + longest), "Ton niveau :\n2\nTes résultats :\n")
        << "and both its files can be rewritten";
    EXPECT_EQ(ReadBytes(param + longest + ".param"), defauts);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Pupils, DoubleClickEmptiesTheRegistrationField) {
    harness::ClickCentre(*form().Edit2, 2);
    EXPECT_EQ(form().Edit2->Text(), "");
    harness::ClickCentre(*form().Button5);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(list().Items().size(), 3u);
}

// A failed registration rebuilds nothing: the folders stay as the failure
// left them, and the list and "Jouer" as they were.
TEST_F(Pupils, FailedRegistrationShowsTheErrorAndRebuildsNothing) {
    list().SetText("Lina");
    const auto items = list().Items();
    fs::remove_all("Eleves");
    registerTyping("Bob");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("./Eleves/KOLVAN/Bob"), std::string::npos) << errors_[0];
    EXPECT_FALSE(fs::exists("Eleves"));
    EXPECT_EQ(list().Items(), items);
    EXPECT_TRUE(form().BitBtn1->Enabled());

    fs::create_directories(eleves);
    WriteBytes("Eleves/KOLVAN/Param", "not a folder");
    harness::ClickCentre(*form().Button5);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[1].find("./Eleves/KOLVAN/Param/Bob.param"), std::string::npos) << errors_[1];
    EXPECT_EQ(ReadBytes(eleves + "Bob"), nouveau) << "the pupil file stays";
    EXPECT_EQ(list().Items(), items);
    EXPECT_TRUE(form().BitBtn1->Enabled());
    std::vector<std::string> paths;
    for (const auto& [path, content] : pupilfiles::Tree()) paths.push_back(path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Eleves", "Eleves/KOLVAN", "Eleves/KOLVAN/Bob",
                                               "Eleves/KOLVAN/Param"}))
        << "no temporary file left";
}

// ---- The pupil list ----

// Names that are equal without regard to case go by their bytes; "null",
// the marker of no pupil, is no pupil's name.
TEST_F(Pupils, ListOrdersNamesEqualButForCaseByTheirBytes) {
    for (const char* nom : {"lina", "LINA", "ADAM", "null"}) WriteBytes(eleves + nom, nouveau);
    form().Toutdebut();
    EXPECT_EQ(list().Items(),
              (std::vector<std::string>{"ADAM", "adam", "Li", "LINA", "Lina", "lina"}));
}

// ---- Choosing ----

// Each letter typed is a change: a prefix that names another pupil loads
// that pupil until the next letter.
TEST_F(Pupils, TypingANameLoadsEachPupilItPasses) {
    list().SetText("");
    changes_.clear();
    const Vu depart = vu();
    typeInList("L");
    EXPECT_EQ(joueur, "L");
    Vu attendu = depart;
    attendu.joueur = "L";
    ASSERT_EQ(depart.joueur, "");
    EXPECT_EQ(vu(), attendu);

    typeInList("i");
    EXPECT_EQ(joueur, "Li");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Ton niveau :", "2", "Tes résultats :"}));
    EXPECT_EQ(niveau, 2);
    EXPECT_TRUE(form().BitBtn1->Enabled());
    EXPECT_EQ(form().Caption(), legende("Li", 2));
    EXPECT_EQ(lignesDe, "Li");
    EXPECT_EQ(parametres, depart.parametres) << "Li has no parameter file";

    typeInList("n");
    attendu = {"Lin", "", legende("Li", 2), {}, 2, true, depart.parametres};
    EXPECT_EQ(vu(), attendu);

    typeInList("a");
    attendu = {"Lina", "Lina", legende("Lina", 4), lignesLina, 4, true, parametresLina};
    EXPECT_EQ(vu(), attendu);
    EXPECT_EQ(changes_, (std::vector<std::string>{"L", "Li", "Lin", "Lina"}));
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(messages_.empty());
}

// Erasing, pasting and choosing from the drop-down are changes too.
TEST_F(Pupils, ErasingPastingAndChoosingFromTheListAreChanges) {
    list().SetText("Lina");
    changes_.clear();
    typeInList("\b");
    EXPECT_EQ(joueur, "Lin");
    EXPECT_TRUE(lines().empty());

    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "a", -1);
    harness::Paste();
    EXPECT_EQ(joueur, "Lina");
    EXPECT_EQ(lines(), lignesLina);

    chooseFromList("adam");
    EXPECT_EQ(list().Text(), "adam");
    EXPECT_EQ(joueur, "adam");
    EXPECT_EQ(niveau, 9);
    EXPECT_EQ(form().Caption(), legende("adam", 9));
    EXPECT_EQ(changes_, (std::vector<std::string>{"Lin", "Lina", "adam"}));
}

// Line ends of every kind, with or without the last one, and any level.
TEST_F(Pupils, ChoosingLoadsTheFileWhateverItsLineEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        std::int32_t niveau;
    };
    const Case cases[] = {
        {"LF", lina, lignesLina, 4},
        {"CR LF",
         "Ton niveau :\r\n4\r\nTes résultats :\r\n5-3-12 -> Niveau 3 (C) 0 à 99 : 7 point(s).\r\n"
         "6-3-12 -> Niveau 3 (C) 0 à 99 : 4 point(s).\r\n",
         lignesLina, 4},
        {"no final end", lina.substr(0, lina.size() - 1), lignesLina, 4},
        {"level 60", "Ton niveau :\n60\nTes résultats :\n", {"Ton niveau :", "60", "Tes résultats :"},
         60},
        {"two lines", "x\n 7", {"x", " 7"}, 7},
        {"Latin-1 bytes", "Ton niveau :\n3\nTes r\xe9sultats :\n", {"Ton niveau :", "3",
                                                                     "Tes r\xe9sultats :"}, 3},
    };
    for (const Case& c : cases) {
        list().SetText("");
        WriteBytes(eleves + "Lina", c.bytes);
        list().SetText("Lina");
        EXPECT_EQ(lines(), c.lines) << c.name;
        EXPECT_EQ(niveau, c.niveau) << c.name;
        EXPECT_EQ(form().Caption(), legende("Lina", c.niveau)) << c.name;
        EXPECT_EQ(lignesDe, "Lina") << c.name;
        EXPECT_EQ(ligne, c.lines.back()) << c.name;
        EXPECT_FALSE(pupilfiles::HeldOpen(eleves + "Lina")) << c.name;
    }
    EXPECT_TRUE(errors_.empty());
}

// A name written by some other program in Latin-1 is kept as its bytes:
// chosen from the list, it loads its own file.
TEST_F(Pupils, NameInOtherBytesThanUtf8IsChosenFromTheList) {
    const std::string eleve = "\xe9l\xe8ve";
    WriteBytes(eleves + eleve, "Ton niveau :\n5\nTes résultats :\n");
    form().Toutdebut();
    chooseFromList(eleve);
    EXPECT_EQ(joueur, eleve);
    EXPECT_EQ(lignesDe, eleve);
    EXPECT_EQ(niveau, 5);
    EXPECT_EQ(form().Caption(), legende(eleve, 5));
    EXPECT_TRUE(errors_.empty());
}

// A file whose level is no integer: the conversion error's box, the list
// empty, the rest as the last pupil left it; the pupil's parameters are
// not loaded and the file is closed.
TEST_F(Pupils, LevelThatIsNoNumberShowsTheError) {
    struct Case {
        const char* contents;
        const char* error;
    };
    for (const Case& c : {Case{"Ton niveau :\n", "\"\" is an invalid integer"},
                          Case{"Ton niveau :\nquatre\nTes résultats :\n", "\"quatre\" is an invalid integer"},
                          Case{"", "\"\" is an invalid integer"}}) {
        WriteBytes(eleves + "Zoe", c.contents);
        WriteBytes(param + "Zoe.param", "oui\n2\nC\n3\n7\n70\n1\n199\nnon\n");
        list().SetText("Lina");
        form().BitBtn1->SetEnabled(false);  // as a registration leaves it
        errors_.clear();
        Vu attendu = vu();
        list().SetText("Zoe");
        EXPECT_EQ(errors_, std::vector<std::string>{c.error});
        attendu.joueur = "Zoe";
        attendu.lignesDe = "";
        attendu.lines = {};
        EXPECT_EQ(vu(), attendu) << c.contents;
        EXPECT_FALSE(pupilfiles::HeldOpen(eleves + "Zoe"));
    }
}

// Texts that name no pupil: the name is taken and the list emptied, nothing
// else, and no box.
TEST_F(Pupils, TextsThatNameNoPupilChangeOnlyTheName) {
    fs::create_directory(eleves + "classe");
    WriteBytes(eleves + "null", nouveau);
    fs::create_symlink("absent", eleves + "perdu");
    // Where a name holding "/" would lead, were it put in a parameter file's path.
    WriteBytes(eleves + "Li.param", "non\n1\nC\n1\n8\n10\n0\n999\noui\n");
    for (const std::string texte : {"classe", "Param", ".", "..", "", "null", "perdu", "a/b",
                                    "../Li", "../KOLVAN/Li", "personne"}) {
        list().SetText("Lina");
        Vu attendu = vu();
        list().SetText(texte);
        attendu.joueur = texte;
        attendu.lignesDe = "";
        attendu.lines = {};
        EXPECT_EQ(vu(), attendu) << '"' << texte << '"';
    }
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(messages_.empty());
}

// A pupil entry that is a FIFO or leads to an endless device: the
// input/output error at once, and everything as a failed load leaves it.
TEST_F(Pupils, PupilThatIsNoFileShowsTheErrorAtOnce) {
    mkfifo((eleves + "Fifo").c_str(), 0666);
    fs::create_symlink("/dev/zero", eleves + "Zero");
    form().Toutdebut();
    EXPECT_EQ(list().Items(), (std::vector<std::string>{"adam", "Fifo", "Li", "Lina", "Zero"}));
    for (const std::string nom : {"Fifo", "Zero"}) {
        list().SetText("Lina");
        errors_.clear();
        Vu attendu = vu();
        const auto start = std::chrono::steady_clock::now();
        chooseFromList(nom);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << nom;
        ASSERT_EQ(errors_.size(), 1u) << nom;
        EXPECT_EQ(errors_[0], "Cannot open \"./Eleves/KOLVAN/" + nom + "\": Not a regular file");
        attendu.joueur = nom;
        attendu.lignesDe = "";
        attendu.lines = {};
        EXPECT_EQ(vu(), attendu) << nom;
    }
}

// The parameters come with a pupil who has them and stay for one who has
// none; a text that names no pupil still loads a parameter file of its name.
TEST_F(Pupils, ParametersFollowThePupilWhoHasThem) {
    list().SetText("Lina");
    EXPECT_EQ(parametres, parametresLina);
    list().SetText("adam");
    EXPECT_EQ(parametres, parametresLina);
    WriteBytes(param + "Lin.param", "non\n1\nC\n1\n5\n40\n0\n99\noui\n");
    list().SetText("Lin");
    EXPECT_EQ(parametres, parametresNouvelEleve);
}

// Showing the prompt after a registration chooses nobody: the pupil chosen
// before keeps the lines list, and "Jouer" is disabled.
TEST_F(Pupils, PromptAfterRegistrationChoosesNobody) {
    list().SetText("Lina");
    changes_.clear();
    registerTyping("Bob");
    EXPECT_EQ(list().Text(), "Qui joue ?");
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(joueur, "Lina");
    EXPECT_EQ(lignesDe, "Lina");
    EXPECT_EQ(lines(), lignesLina);
    EXPECT_FALSE(form().BitBtn1->Enabled());
}

TEST_F(GameWindow, StartsWithNoPupilChosen) {
    EXPECT_EQ(joueur, "null");
    EXPECT_EQ(lignesDe, "");
    EXPECT_EQ(form().Caption(), titre);
}
