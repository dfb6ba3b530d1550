// The cells' font chosen from the font box, on the real window with a row shown.
#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "Harness.h"

using namespace Unit1;
using harness::GameWindow;

namespace {

// The tree view of the given items under a widget, or null.
GtkTreeView* listOf(GtkWidget* widget, GtkTreeModel* items) {
    if (GTK_IS_TREE_VIEW(widget))
        return gtk_tree_view_get_model(GTK_TREE_VIEW(widget)) == items ? GTK_TREE_VIEW(widget)
                                                                        : nullptr;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkTreeView* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = listOf(GTK_WIDGET(c->data), items);
    g_list_free(children);
    return found;
}

// The place of the entry lit in the box's open list (a tree view in a popup
// window of its own), -1 for none.
int litEntry(const lcl::TComboBox& box) {
    GtkTreeModel* items = gtk_combo_box_get_model(GTK_COMBO_BOX(gtk_bin_get_child(GTK_BIN(box.Handle()))));
    GtkTreeView* list = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w && !list; w = w->next)
        if (gtk_widget_get_visible(GTK_WIDGET(w->data))) list = listOf(GTK_WIDGET(w->data), items);
    g_list_free(windows);
    GtkTreeIter lit;
    if (!list || !gtk_tree_selection_get_selected(gtk_tree_view_get_selection(list), nullptr, &lit))
        return -1;
    GtkTreePath* path = gtk_tree_model_get_path(items, &lit);
    const int at = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return at;
}

class Font : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        g_log_set_default_handler(
            [](const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
                if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
                    static_cast<Font*>(self)->warnings_.push_back(std::string(domain ? domain : "") +
                                                                  ": " + message);
            },
            this);
    }
    void TearDown() override {
        g_log_set_default_handler(g_log_default_handler, nullptr);
        EXPECT_TRUE(warnings_.empty()) << warnings_.front();
        GameWindow::TearDown();
    }

    // A level-1 row on the screen, as "Commencer" shows it.
    void showRow() {
        // The start-up pause would put a new row in these cells on a slow machine.
        form().Timer4->SetEnabled(false);
        niveau = 1;
        form().Entree->Hide();
        form().GroupBox1->Show();
        form().leniveau();
        form().proposer1();
        harness::Pump();
    }

    int firstCell(bool givenCell) {
        for (int i = 1; i <= nbCases; ++i)
            if ((cell(i)->Color() == couleurDonnee) == givenCell) return i;
        ADD_FAILURE() << "no " << (givenCell ? "given" : "open") << " cell";
        return 1;
    }

    // Opens the box's list with the pointer and picks the entry with the keyboard.
    // The keys go from the entry lit as the list opens to the one wanted,
    // wherever it stands: the list is the X server's fonts.
    void chooseFromList(const std::string& entry) {
        lcl::TComboBox& box = *form().ComboBox5;
        const auto& items = box.Items();
        const auto found = std::find(items.begin(), items.end(), entry);
        ASSERT_NE(found, items.end()) << entry;
        const int at = int(found - items.begin());
        harness::Focus(box);
        GdkRectangle r = harness::ScreenRect(box);
        harness::Click(r.x + r.width - 8, r.y + r.height / 2);
        harness::MovePointer(1279, 1023);  // off the list, which follows the pointer
        for (size_t keys = 0; keys <= items.size() && litEntry(box) != at; ++keys)
            harness::PressKey(litEntry(box) < at ? GDK_Down : GDK_Up);
        ASSERT_EQ(litEntry(box), at);
        harness::PressKey(GDK_Return);
        ASSERT_EQ(box.Text(), entry);
    }

    // Focuses the box with its text selected, so that typing replaces it.
    void typeName(const std::string& name) {
        harness::Focus(*form().ComboBox5);
        for (char c : name) harness::PressKey(guchar(c));
    }

    void expectFamily(const std::string& family) {
        for (int i = 1; i <= nbCases; ++i) EXPECT_EQ(cell(i)->Font().Name(), family) << "cell " << i;
    }

    struct Look {
        std::string text;
        lcl::TColor color;
        int size;
        bool operator==(const Look&) const = default;
    };
    std::vector<Look> looks() {
        std::vector<Look> all;
        for (int i = 1; i <= nbCases; ++i)
            all.push_back({cell(i)->Text(), cell(i)->Color(), cell(i)->Font().Size()});
        return all;
    }

    std::vector<std::string> warnings_;
};

// The control's pixels on the screen, row by row.
std::string screenPicture(const lcl::TControl& control) {
    harness::Pump();
    GdkRectangle r = harness::ScreenRect(control);
    GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                   gdk_colormap_get_system(), r.x, r.y, 0, 0,
                                                   r.width, r.height);
    const auto* pixels = reinterpret_cast<const char*>(gdk_pixbuf_get_pixels(shot));
    const int rowBytes = r.width * gdk_pixbuf_get_n_channels(shot);
    std::string picture;
    for (int y = 0; y < r.height; ++y)
        picture.append(pixels + y * gdk_pixbuf_get_rowstride(shot), size_t(rowBytes));
    g_object_unref(shot);
    return picture;
}

}  // namespace

TEST_F(Font, ChoosingFromTheListCutsTheQualifierAndLeavingTakesTheWholeText) {
    showRow();
    const int open = firstCell(false);
    harness::Focus(*cell(open));
    harness::Type("7");
    const std::vector<Look> before = looks();
    const std::vector<std::string> items = form().ComboBox5->Items();

    chooseFromList("times [adobe]");
    EXPECT_EQ(police, "times");
    expectFamily("times");
    EXPECT_EQ(looks(), before) << "the texts, the typed answer, colours and sizes stay";
    EXPECT_EQ(form().ComboBox5->Items(), items) << "opening the list leaves it as it was";

    harness::Focus(*cell(open));
    EXPECT_EQ(police, "times [adobe]");
    expectFamily("times [adobe]");
    EXPECT_EQ(looks(), before);
}

TEST_F(Font, TypingANameAppliesEveryPrefixInTurn) {
    showRow();
    harness::Focus(*form().ComboBox5);
    const std::string name = "DejaVu Serif";
    for (size_t n = 1; n <= name.size(); ++n) {
        harness::PressKey(guchar(name[n - 1]));
        const std::string prefix = name.substr(0, n);
        ASSERT_EQ(police, prefix);
        for (int i = 1; i <= nbCases; ++i) ASSERT_EQ(cell(i)->Font().Name(), prefix) << i;
    }
    harness::PressKey(GDK_BackSpace);
    EXPECT_EQ(police, "DejaVu Seri");
    expectFamily("DejaVu Seri");
}

TEST_F(Font, AtTheEndOfAGameNoCellIsTouchedAndTheNextGameTakesTheNewFamily) {
    showRow();
    form().effacerCases(nbCases);
    form().GroupBox1->Hide();
    form().Fini->Show();
    typeName("helvetica");
    harness::Focus(*form().BitBtn2);
    EXPECT_EQ(police, "helvetica");
    EXPECT_EQ(cell(1), nullptr);

    form().Fini->Hide();
    showRow();
    expectFamily("helvetica");
}

// Two families draw the same digits apart; the same family draws them alike.
TEST_F(Font, TheScreenShowsTheChosenFamily) {
    showRow();
    const lcl::TEdit& given = *cell(firstCell(true));
    chooseFromList("times [adobe]");
    const std::string times = screenPicture(given);
    typeName("helvetica");
    const std::string helvetica = screenPicture(given);
    EXPECT_TRUE(times != helvetica);
    typeName("times");
    EXPECT_TRUE(screenPicture(given) == times);
}

// Fontconfig draws a family that it does not know, a qualified entry
// included, in its default face; an empty name leaves the theme's family.
TEST_F(Font, UnknownNamesDrawTheDefaultFace) {
    showRow();
    const lcl::TEdit& given = *cell(firstCell(true));
    lcl::TEdit& open = *cell(firstCell(false));
    typeName("sans-serif");
    const std::string fallback = screenPicture(given);
    for (const std::string unknown : {"times [adobe]", "Nulle Police"}) {
        typeName(unknown);
        harness::Focus(open);
        ASSERT_EQ(given.Font().Name(), unknown);
        EXPECT_TRUE(screenPicture(given) == fallback) << unknown;
    }

    typeName(pango_font_description_get_family(gtk_widget_get_default_style()->font_desc));
    const std::string theme = screenPicture(given);
    typeName("x");
    harness::PressKey(GDK_BackSpace);
    ASSERT_EQ(police, "");
    ASSERT_EQ(given.Font().Name(), "");
    EXPECT_TRUE(screenPicture(given) == theme) << "empty";
    typeName("times");
    EXPECT_TRUE(screenPicture(given) != fallback);
}
