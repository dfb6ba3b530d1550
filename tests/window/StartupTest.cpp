// The window as start-up leaves it: pupil choice, every panel and control in
// place, the folders made and the pupil list read from the data folder.
#include <gdk/gdkkeysyms.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <regex>

#include "Files.h"
#include "Harness.h"
#include "HeldRewrite.h"
#include "PupilFiles.h"
#include "lcl/Application.h"
#include "rtl/SafeRewrite.h"

namespace fs = std::filesystem;
using namespace Unit1;
using harness::GameWindow;
using harness::StartUp;
using pupilfiles::eleves;
using pupilfiles::param;

namespace {

bool mapped(const lcl::TWinControl* c) { return gtk_widget_get_mapped(c->Handle()); }

}  // namespace

TEST_F(StartUp, StartsInPupilChoice) {
    TForm1& f = form();
    EXPECT_TRUE(mapped(f.Entree));
    EXPECT_FALSE(f.BitBtn1->Enabled());
    for (lcl::TWinControl* hidden : {(lcl::TWinControl*)f.GroupBox1, (lcl::TWinControl*)f.Param,
                                     (lcl::TWinControl*)f.Fini, (lcl::TWinControl*)f.BitBtn6})
        EXPECT_FALSE(mapped(hidden)) << hidden->Name();
    EXPECT_TRUE(mapped(f.BitBtn8));
    EXPECT_TRUE(f.Timer4->Enabled());
    EXPECT_EQ(f.Timer4->Interval(), 300u);
    EXPECT_FALSE(f.Timer2->Enabled());
    EXPECT_EQ(f.Timer2->Interval(), 3000u);

    EXPECT_EQ(f.Label5->Caption(),
              "Nombre de niveaux disponibles : 52.\rPassage au niveau supérieur : 5 point(s).");
    EXPECT_GT(f.Label5->Height(), 30) << "two lines";
    EXPECT_EQ(joueur, "null");
    EXPECT_EQ(borneBasse, 0);
    EXPECT_EQ(borneHaute, 99);
    EXPECT_EQ(f.cellule(1), nullptr);
    EXPECT_EQ(f.ComboBox1->Text(), "Qui joue ?");
    EXPECT_TRUE(f.ComboBox1->Items().empty());
    EXPECT_TRUE(fs::is_directory("Eleves/KOLVAN/Param"));

    EXPECT_EQ(f.ComboBox5->Text(), "Ubuntu");
    const auto& fonts = f.ComboBox5->Items();
    ASSERT_FALSE(fonts.empty());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "fixed [misc]"), fonts.end());
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()).size(), fonts.size());

    // Sorted without regard to case, both names upper-cased: in the tests'
    // locale (C.UTF-8) by the bytes of the upper-cased names, so that a
    // letter comes before "[".
    auto upper = [](std::string s) {
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> sorted = fonts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    EXPECT_EQ(fonts, sorted);
    auto place = [&](const std::string& entry) {
        return std::find(fonts.begin(), fonts.end(), entry) - fonts.begin();
    };
    EXPECT_LT(place("clearlyu alternate glyphs [mutt]"), place("clearlyu [mutt]"));
}

TEST_F(GameWindow, PupilPanelCoversCommencer) {
    int clicks = 0;
    form().BitBtn8->OnClick = [&](lcl::TObject*) { ++clicks; };
    harness::ClickCentre(*form().BitBtn8);
    EXPECT_EQ(clicks, 0);

    GdkWindow* hit = gdk_window_at_pointer(nullptr, nullptr);
    ASSERT_NE(hit, nullptr);
    gpointer widget = nullptr;
    gdk_window_get_user_data(hit, &widget);
    const lcl::TControl* reached = lcl::TWinControl::OfWidget(GTK_WIDGET(widget));
    while (reached && reached != form().Entree) reached = reached->Parent();
    EXPECT_EQ(reached, form().Entree);

    form().Entree->Hide();
    harness::ClickCentre(*form().BitBtn8);
    EXPECT_EQ(clicks, 1) << "with the pupil panel gone the button takes the click";
}

TEST_F(GameWindow, GameFrameHidesItsPanel) {
    EXPECT_TRUE(form().Panel1->Visible());
    EXPECT_FALSE(mapped(form().Panel1));
    form().GroupBox1->Show();
    harness::Pump();
    EXPECT_TRUE(mapped(form().Panel1));
}

// The parameter fields keep at most their length, typed or set; the
// registration field has no limit; the operator box takes nothing typed.
TEST_F(GameWindow, FieldsKeepTheirLengths) {
    TForm1& f = form();
    f.Entree->Hide();
    f.Param->Show();
    harness::Pump();

    struct Case {
        lcl::TWinControl* field;
        std::function<std::string()> text;
        std::function<void(const std::string&)> set;
        std::string expected;
    };
    auto edit = [](lcl::TEdit* e, std::string expected) {
        return Case{e, [e] { return e->Text(); }, [e](const std::string& t) { e->SetText(t); },
                    expected};
    };
    auto combo = [](lcl::TComboBox* c, std::string expected) {
        return Case{c, [c] { return c->Text(); }, [c](const std::string& t) { c->SetText(t); },
                    expected};
    };
    const std::string typed = "1234567890123456789012345678901234567890";
    for (const Case& c : {combo(f.ComboBox2, "12"), edit(f.Edit3, "123"), edit(f.Edit4, "123")}) {
        c.set("");
        harness::Focus(*c.field);
        harness::Type(typed);
        EXPECT_EQ(c.text(), c.expected) << c.field->Name() << " typed";
        c.set(typed);
        EXPECT_EQ(c.text(), c.expected) << c.field->Name() << " set";
    }

    f.Param->Hide();
    f.Entree->Show();
    harness::Pump();
    f.Edit2->SetText("");
    harness::Focus(*f.Edit2);
    harness::Type(typed);
    EXPECT_EQ(f.Edit2->Text(), typed);

    EXPECT_EQ(f.ComboBox4->Items(), (std::vector<std::string>{"oui", "non"}));
    EXPECT_EQ(f.ComboBox4->Text(), "oui");
    f.Entree->Hide();
    f.Param->Show();
    harness::Focus(*f.ComboBox4);
    harness::Type("non");
    EXPECT_EQ(f.ComboBox4->Text(), "oui");
}

TEST_F(GameWindow, TrackBarsMoveWithinTheirRanges) {
    form().TrackBar1->SetPosition(20);
    EXPECT_EQ(form().TrackBar1->Position(), 8);
    form().TrackBar1->SetPosition(1);
    EXPECT_EQ(form().TrackBar1->Position(), 5);
    form().TrackBar2->SetPosition(9);
    EXPECT_EQ(form().TrackBar2->Position(), 7);
}

// Two lines joined by CR: the author's line, then an e-mail address.
TEST_F(GameWindow, AboutBoxNamesTheAuthor) {
    form().MenuItem2->Click();
    ASSERT_EQ(messages_.size(), 1u);
    const std::string& box = messages_[0];
    const auto cr = box.find('\r');
    ASSERT_NE(cr, std::string::npos);
    EXPECT_EQ(box.substr(0, cr), "Ce logiciel vous est proposé par Quillemar");
    EXPECT_TRUE(std::regex_match(box.substr(cr + 1),
                                 std::regex("[A-Za-z0-9._-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+")))
        << "\"" << box.substr(cr + 1) << "\" is no e-mail address";
}

// The pupil list: every entry of the data folder that is not a folder,
// links followed, sorted without regard to case.
TEST(PupilList, ListsTheFilesOfTheDataFolder) {
    char tmpl[] = "/tmp/suites-pupils-XXXXXX";
    const fs::path folder = mkdtemp(tmpl);
    const fs::path data = folder / "Eleves/KOLVAN";
    fs::create_directories(data / "Param");
    fs::create_directories(data / "classe");
    for (const char* name : {"bob", "Alice", "carl", ".cache"}) std::ofstream(data / name) << "x";
    fs::create_symlink("bob", data / "lien");
    fs::create_symlink("absent", data / "cassé");
    fs::create_symlink("classe", data / "dossier");

    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    Unit1::ResetState();
    Unit1::Form1 = new TForm1(lcl::Application);
    Unit1::Form1->Create();
    std::vector<std::string> items = Unit1::Form1->ComboBox1->Items();
    delete Unit1::Form1;
    Unit1::Form1 = nullptr;
    fs::current_path(previous);
    fs::remove_all(folder);

    EXPECT_EQ(items, (std::vector<std::string>{".cache", "Alice", "bob", "carl", "lien"}));
}

// Rewrites of a pupil's two files that died part-way in a copy of the game
// before, and one under way in a copy that runs on: the start-up removes
// the leftovers, in the data folder and in Param/ alike, and leaves the
// rewrite under way, which then ends as it should.
class StartAfterKilledRewrites : public GameWindow {
protected:
    std::optional<HeldRewrite> underWay_;

    // A rewrite that dies, as a kill would end it, once begun.
    void killedRewrite(const std::string& path) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            try {
                rtl::SafeRewrite rewrite(path);
                rewrite.WriteLine("Ton niveau :");
                kill(getpid(), SIGKILL);
            } catch (...) {
            }
            _exit(1);
        }
        waitpid(child, nullptr, 0);
    }

    void CreateWindow() override {
        prepare();
        GameWindow::CreateWindow();
    }

    // The rewrite under way ends, committed if the test let it go on.
    void TearDown() override {
        underWay_.reset();
        GameWindow::TearDown();
    }

    void prepare() {
        fs::create_directories(param);
        WriteBytes(eleves + "Lina", "Ton niveau :\n3\nTes résultats :\n");
        WriteBytes(param + "Lina.param", "non\n1\nC\n1\n5\n40\n0\n99\noui\n");
        for (int i = 0; i < 3; ++i) {
            killedRewrite(eleves + "Lina");
            killedRewrite(param + "Lina.param");
        }
        underWay_.emplace(eleves + "Lina", std::vector<std::string>{"Ton niveau :", "4", "Tes résultats :"});
        ASSERT_TRUE(underWay_->Begun());
        ASSERT_EQ(EntryNames(eleves).size(), 6u);
        ASSERT_EQ(EntryNames(param).size(), 4u);
    }
};

TEST_F(StartAfterKilledRewrites, RemovesTheirLeftoversAndNoRewriteUnderWay) {
    const std::vector<std::string> left = EntryNames(eleves);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].rfind(".rewrite-", 0), 0u) << left[0];
    EXPECT_EQ(left[1], "Lina");
    EXPECT_EQ(left[2], "Param");
    EXPECT_EQ(EntryNames(param), std::vector<std::string>{"Lina.param"});
    EXPECT_EQ(form().ComboBox1->Items(), std::vector<std::string>{"Lina"});
    EXPECT_TRUE(underWay_->LetGo()) << "the rewrite under way failed";
    EXPECT_EQ(EntryNames(eleves), (std::vector<std::string>{"Lina", "Param"}));
    EXPECT_EQ(ReadBytes(eleves + "Lina"), "Ton niveau :\n4\nTes résultats :\n");
}

// The pictures come from the embedded bundle, at their natural size from
// the top left corner of their boxes.
TEST_F(GameWindow, PicturesAndIconAreShown) {
    GList* icons = gtk_window_get_default_icon_list();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(icons->data)), 126);
    EXPECT_EQ(gdk_pixbuf_get_height(GDK_PIXBUF(icons->data)), 126);
    g_list_free(icons);

    GdkRectangle logo = harness::ScreenRect(*form().Image1);
    EXPECT_NE(harness::ScreenPixel(logo.x + 63, logo.y + 63), form().Entree->Color());
    EXPECT_EQ(harness::ScreenPixel(logo.x + 126, logo.y + 63), form().Entree->Color())
        << "the box's last column lies beyond the 126-pixel picture";

    form().Entree->Hide();
    harness::Pump();
    GdkRectangle arrow = harness::ScreenRect(*form().Image2);
    const lcl::TColor head = harness::ScreenPixel(arrow.x + 130, arrow.y + 37);
    EXPECT_NE(head, form().Color()) << "the arrow's head, right of the ellipse";
    EXPECT_EQ(harness::ScreenPixel(arrow.x + 130, arrow.y + 2), form().Color())
        << "the arrow's ground is transparent";
    EXPECT_EQ(harness::ScreenPixel(arrow.x + 140, arrow.y + 85), form().Color())
        << "the box's lowest rows stay empty";
}
