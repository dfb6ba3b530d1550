// The lines list lays its lines out as a GTK list that measures every row
// would, whatever the lines: the same extent to scroll through, across and
// down, and rows of the same heights.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "lcl/private/LinesView.h"
#include "lcl/Text.h"

namespace {

struct Layout {
    double across, down;  // the scrolling extents
    std::vector<int> rowTops;
    bool operator==(const Layout&) const = default;
    friend void PrintTo(const Layout& l, std::ostream* out) {
        *out << "across " << l.across << ", down " << l.down << ", " << l.rowTops.size()
             << " rows";
    }
};

Layout extentsOf(GtkWidget* view) {
    GtkScrolledWindow* scroll = GTK_SCROLLED_WINDOW(gtk_widget_get_parent(view));
    return {gtk_scrolled_window_get_hadjustment(scroll)->upper,
            gtk_scrolled_window_get_vadjustment(scroll)->upper,
            {}};
}

// The layout of a GTK list, which measures every row.
Layout layoutOf(GtkTreeView* view) {
    harness::Pump();
    Layout l = extentsOf(GTK_WIDGET(view));
    const int rows = gtk_tree_model_iter_n_children(gtk_tree_view_get_model(view), nullptr);
    for (int row = 0; row < rows; ++row) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
        GdkRectangle area;
        gtk_tree_view_get_background_area(view, path, nullptr, &area);
        gtk_tree_path_free(path);
        l.rowTops.push_back(area.y);
    }
    return l;
}

// The layout of the lines list, as its view gives its rows.
Layout layoutOf(GtkWidget* view) {
    harness::Pump();
    Layout l = extentsOf(view);
    for (std::size_t row = 0; row < lcl::RowCount(view); ++row) {
        GdkRectangle area;
        lcl::RowArea(view, row, &area);
        l.rowTops.push_back(area.y);
    }
    return l;
}

class LinesList : public harness::GameWindow {
protected:
    // A plain GTK list of the same lines, font and size, in a window of its
    // own, which the caller destroys.
    GtkWidget* gtkList(const std::vector<std::string>& lines, GtkTreeView** list) {
        GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
        for (const std::string& line : lines) {
            GtkTreeIter row;
            gtk_list_store_append(store, &row);
            gtk_list_store_set(store, &row, 0, lcl::DisplayText(line).c_str(), -1);
        }
        GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
        g_object_unref(store);
        gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
        gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "",
                                                    gtk_cell_renderer_text_new(), "text", 0,
                                                    nullptr);
        GtkWidget* own = form().ListBox1->View();
        gtk_widget_modify_font(view, own->style->font_desc);
        GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                       GTK_POLICY_AUTOMATIC);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(scroll), view);
        gtk_widget_set_size_request(scroll, form().ListBox1->Width(), form().ListBox1->Height());
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_container_add(GTK_CONTAINER(window), scroll);
        gtk_widget_show_all(window);
        harness::Pump(100);
        *list = GTK_TREE_VIEW(view);
        return window;
    }

    Layout measuredByGtk(const std::vector<std::string>& lines) {
        GtkTreeView* list = nullptr;
        GtkWidget* window = gtkList(lines, &list);
        const Layout l = layoutOf(list);
        gtk_widget_destroy(window);
        return l;
    }

    Layout shown(const std::vector<std::string>& lines) {
        form().ListBox1->SetItems(lines);
        harness::Pump(100);
        return layoutOf(form().ListBox1->View());
    }
};

std::vector<std::string> history(int games) {
    std::vector<std::string> lines = {"Ton niveau :", "12", "Tes résultats :"};
    for (int i = 0; i < games; ++i)
        lines.push_back(std::to_string(i % 28 + 1) + "-3-12 -> Niveau " +
                        std::to_string(i % 52 + 1) + " (C) 0 à 99 : " + std::to_string(i % 30) +
                        " point(s).");
    return lines;
}

// Games with a teacher's upper bound: each line wider than the list, one of
// them wider than the others, somewhere among them.
std::vector<std::string> boundedHistory(int games) {
    std::vector<std::string> lines = {"Ton niveau :", "40", "Tes résultats :"};
    for (int i = 0; i < games; ++i)
        lines.push_back(std::to_string(i % 28 + 1) + "-12-26 -> Niveau 40 ->  Suites " +
                        (i % 2 ? "croissantes -> (+ " : "décroissantes -> (- ") +
                        std::to_string(i % 9 + 1) + ")  de 100 à " +
                        (i == games * 2 / 3 ? "99999" : "999") + " : " + std::to_string(i % 13) +
                        " point(s).");
    return lines;
}

// The lines as a file written in Latin-1 holds them: each shown with a
// replacement character, which may be of another font.
std::vector<std::string> inLatin1(std::vector<std::string> lines) {
    for (std::string& line : lines)
        for (const auto& [utf8, latin1] : {std::pair{"à", "\xe0"}, std::pair{"é", "\xe9"}})
            for (std::size_t at; (at = line.find(utf8)) != std::string::npos;)
                line.replace(at, 2, latin1);
    return lines;
}

// Lines wider than the list, alike but for their digits, each shown with a
// replacement character: one of them, by its wider digits, the widest.
std::vector<std::string> widestByItsDigits() {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back("R\xe9sultats " + std::string(100, i == 200 ? '0' : '1'));
    return lines;
}

std::vector<std::string> with(std::vector<std::string> lines, size_t at, const std::string& line) {
    lines.insert(lines.begin() + std::ptrdiff_t(at), line);
    return lines;
}

TEST_F(LinesList, LaysEveryLineOutAsAListMeasuringEachRow) {
    const std::string wide = "Une ligne écrite à la main, bien plus large que la liste qui la "
                             "montre : AVAVA Wo To Ty, et encore quelques mots pour finir.";
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"no line", {}},
        {"a short history", history(5)},
        {"a history longer than the list", history(300)},
        {"a line wider than the list", with(history(40), 20, wide)},
        {"the widest line last", with(history(40), 43, wide + wide)},
        {"letters of another script and font", with(history(40), 7, "Sami → 日本語 עברית ✓")},
        {"a line of another font alone, of another height", with(history(40), 30, "สวัสดี")},
        {"bytes that are no UTF-8", with(history(40), 9, "Ren\xe9 \xff\xfe" + wide)},
        {"a tab and a mark", with(history(40), 4, "a\tb e\xcc\x81t\xc3\xa9")},
        {"empty lines among them", with(with(history(40), 10, ""), 30, "")},
        {"thousands of rows, one of another font and height in the middle",
         with(history(3000), 1500, "สวัสดี")},
        {"a history in Latin-1", inLatin1(history(2000))},
        {"the widest line wider by its digits alone", widestByItsDigits()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.lines), measuredByGtk(c.lines));
    }
}

// Many lines wider than the list, in a large kerned font: the widest is
// found among them. By their letters' widths the "AV" lines come first, but
// "AV" is set closer than its letters, and the "H" line is the widest.
TEST_F(LinesList, FindsTheWidestOfManyWideLines) {
    GtkWidget* view = form().ListBox1->View();
    PangoFontDescription* large = pango_font_description_from_string("Ubuntu 24");
    gtk_widget_modify_font(view, large);
    pango_font_description_free(large);
    std::string pairs;
    for (int i = 0; i < 34; ++i) pairs += "AV";
    std::vector<std::string> kerned(20, pairs);
    kerned.insert(kerned.begin() + 10, std::string(59, 'H'));
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"kerned pairs", kerned},
        {"thousands of games with a teacher's bounds", boundedHistory(3000)},
        {"the same in Latin-1", inLatin1(boundedHistory(3000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.lines), measuredByGtk(c.lines));
    }
}

// What a window shows, raised above the others, from its top left corner.
std::vector<guchar> pixelsOf(GdkWindow* window, int width, int height) {
    gdk_window_raise(gdk_window_get_toplevel(window));
    harness::Pump(50);
    GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, window, gdk_colormap_get_system(), 0,
                                                   0, 0, 0, width, height);
    std::vector<guchar> rows;
    for (int row = 0; row < height; ++row) {
        const guchar* start = gdk_pixbuf_get_pixels(shot) + row * gdk_pixbuf_get_rowstride(shot);
        rows.insert(rows.end(), start, start + width * gdk_pixbuf_get_n_channels(shot));
    }
    g_object_unref(shot);
    return rows;
}

// The keyboard given to a window of the display, as a window manager
// gives it.
void giveKeyboard(GtkWidget* toplevel) {
    gdk_window_focus(toplevel->window, GDK_CURRENT_TIME);
    for (int ms = 0; ms < 2000 && !gtk_window_has_toplevel_focus(GTK_WINDOW(toplevel)); ms += 10)
        harness::Pump(10);
}

void clickRow(GdkWindow* window, const GdkRectangle& row) {
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    harness::Click(x + 30, y + row.y + row.height / 2);
}

// The rows drawn as a GTK list draws them, the same pixels: their ground
// and texts, a row chosen with a click, the next with the keyboard, which
// draws the focus line, and the selection once the focus has gone.
TEST_F(LinesList, DrawsItsRowsAsAGtkListDraws) {
    const std::vector<std::string> lines =
        with(with(history(4), 2, "Sami → 日本語 עברית ✓"), 5, "Ren\xe9 \xff");
    form().ListBox1->SetItems(lines);
    GtkWidget* own = form().ListBox1->View();
    const lcl::TColor ground = form().ListBox1->Color();
    GtkTreeView* list = nullptr;
    GtkWidget* window = gtkList(lines, &list);
    const GdkColor base = {0, guint16((ground & 0xFF) * 257), guint16((ground >> 8 & 0xFF) * 257),
                           guint16((ground >> 16 & 0xFF) * 257)};
    gtk_widget_modify_base(GTK_WIDGET(list), GTK_STATE_NORMAL, &base);
    harness::Pump(100);
    const int width = own->allocation.width, height = own->allocation.height;
    ASSERT_EQ(GTK_WIDGET(list)->allocation.width, width);
    ASSERT_EQ(GTK_WIDGET(list)->allocation.height, height);
    GdkWindow* rows = gtk_tree_view_get_bin_window(list);
    const auto expectAlike = [&](const char* state) {
        EXPECT_TRUE(pixelsOf(own->window, width, height) == pixelsOf(rows, width, height))
            << "the rows " << state;
    };
    expectAlike("as shown");

    harness::Focus(*form().ListBox1);
    GdkRectangle area;
    lcl::RowArea(own, 2, &area);
    clickRow(own->window, area);
    const std::vector<guchar> clicked = pixelsOf(own->window, width, height);
    harness::PressKey(GDK_Down);
    const std::vector<guchar> moved = pixelsOf(own->window, width, height);

    giveKeyboard(window);
    GtkTreePath* path = gtk_tree_path_new_from_indices(2, -1);
    gtk_tree_view_get_background_area(list, path, nullptr, &area);
    gtk_tree_path_free(path);
    clickRow(rows, area);
    EXPECT_TRUE(clicked == pixelsOf(rows, width, height)) << "the rows after a click";
    harness::PressKey(GDK_Down);
    EXPECT_TRUE(moved == pixelsOf(rows, width, height)) << "the rows after a key";

    harness::Focus(*form().ComboBox1);
    expectAlike("with the focus elsewhere");
    gtk_widget_destroy(window);
}

}  // namespace
