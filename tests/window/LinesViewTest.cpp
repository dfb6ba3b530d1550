// The lines list as the pupil uses it: scrolled with the keys and the
// wheel, a row chosen with a click, whatever the number of lines.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <vector>

#include "Harness.h"
#include "lcl/private/LinesView.h"
#include "lcl/private/Owners.h"

namespace {

// The fixture drives the window's lines list through form().ListBox1's view and reads its rows
// back through lcl's row functions; each test first gives the list its lines with show(), which
// pumps events so the view has laid them out before any row is read.
class LinesView : public harness::GameWindow {
protected:
    GtkWidget* view() { return form().ListBox1->View(); }
    // The vertical adjustment of the scrolled window that holds the view: value is the scroll
    // offset, upper the whole extent and page_size the visible height.
    GtkAdjustment* down() {
        return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(gtk_widget_get_parent(view())));
    }
    void show(const std::vector<std::string>& lines) {
        form().ListBox1->SetItems(lines);
        harness::Pump();
    }
    // The row's rectangle in the view window's coordinates, so a row scrolled above the top has a
    // negative y; if RowArea fails, the test fails and the rectangle stays all zeros.
    GdkRectangle area(std::size_t row) {
        GdkRectangle a{};
        EXPECT_TRUE(lcl::RowArea(view(), row, &a)) << "row " << row;
        return a;
    }
    // Whether the whole row is in view.
    bool wholeInView(std::size_t row) {
        const GdkRectangle a = area(row);
        // A row counts as in view only if it is entirely inside: a row whose top is at -3, or
        // whose bottom passes the allocation's height, is out.
        return a.y >= 0 && a.y + a.height <= view()->allocation.height;
    }
    // What the view's window shows.
    lcl::owned::Object<GdkPixbuf> shot() {
        harness::Pump();
        return lcl::owned::Object<GdkPixbuf>(gdk_pixbuf_get_from_drawable(
            nullptr, view()->window, gdk_colormap_get_system(), 0, 0, 0, 0,
            view()->allocation.width, view()->allocation.height));
    }
    // Packs red into the low byte, green into the next and blue into the third, the same order
    // colour() uses, so a screen pixel compares directly with a style colour.
    static lcl::TColor pixel(GdkPixbuf* shot, int x, int y) {
        const guchar* p = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) +
                          x * gdk_pixbuf_get_n_channels(shot);
        return lcl::TColor(p[0] | p[1] << 8 | p[2] << 16);
    }
    static lcl::TColor colour(const GdkColor& c) {
        // Keeps the high byte of each 16-bit channel: a red of 0xFFFF gives 0xFF.
        return lcl::TColor(c.red >> 8 | (c.green >> 8) << 8 | (c.blue >> 8) << 16);
    }
    // The row's ground, right of its text.
    lcl::TColor groundOf(GdkPixbuf* shot, std::size_t row) {
        const GdkRectangle a = area(row);
        // Samples 4 pixels in from the view's right edge, at the row's middle height, where the
        // short lines used here leave no text.
        return pixel(shot, view()->allocation.width - 4, a.y + a.height / 2);
    }
    // The right end of what the row draws other than its ground, inside
    // its focus line.
    int inkEnd(GdkPixbuf* shot, std::size_t row) {
        const GdkRectangle a = area(row);
        const lcl::TColor ground = groundOf(shot, row);
        int end = -1;
        // Skips 2 pixels at each edge of the row so the focus line is not taken for ink; the
        // result is the last column that differs from the ground, or -1 when the row draws
        // nothing.
        for (int y = a.y + 2; y < a.y + a.height - 2; ++y)
            for (int x = 2; x < view()->allocation.width - 2; ++x)
                if (pixel(shot, x, y) != ground) end = std::max(end, x);
        return end;
    }
    // Where a text drawn in the view's font ends, from where a GTK list
    // places a row's text.
    int expectedInkEnd(const std::string& text) {
        const lcl::owned::Object<PangoLayout> layout(gtk_widget_create_pango_layout(view(), text.c_str()));
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
        int focusLine = 0, xpad = 0;
        gtk_widget_style_get(view(), "focus-line-width", &focusLine, nullptr);
        const lcl::owned::Object<GtkCellRenderer> cell(
            GTK_CELL_RENDERER(g_object_ref_sink(gtk_cell_renderer_text_new())));
        g_object_get(cell.get(), "xpad", &xpad, nullptr);
        // The class is referenced only to read the default of the list's horizontal-separator
        // style property, and released right after.
        auto* lists = static_cast<GtkWidgetClass*>(g_type_class_ref(GTK_TYPE_TREE_VIEW));
        const int separator =
            G_PARAM_SPEC_INT(gtk_widget_class_find_style_property(lists, "horizontal-separator"))
                ->default_value;
        g_type_class_unref(lists);
        return separator / 2 + focusLine + xpad + ink.x + ink.width - 1;
    }
};

// Lines told apart by their lengths.
std::vector<std::string> numbered(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    // Line i holds i % 13 + 1 letters W, so neighbouring rows differ in width and a row showing a
    // neighbour's line ends at another column.
    for (std::size_t i = 0; i < count; ++i) lines.push_back(std::string(i % 13 + 1, 'W'));
    return lines;
}

TEST_F(LinesView, ScrolledToTheLastOfManyRowsEachRowInViewShowsItsLine) {
    const std::vector<std::string> lines = numbered(200000);
    show(lines);
    harness::Focus(*form().ListBox1);
    harness::PressKey(GDK_End);
    ASSERT_EQ(lcl::CursorRow(view()), lines.size() - 1);
    EXPECT_TRUE(wholeInView(lines.size() - 1));
    // At the end the scroll value is the largest the adjustment allows.
    EXPECT_EQ(down()->value, down()->upper - down()->page_size);
    const lcl::owned::Object<GdkPixbuf> pixels = shot();
    int shown = 0;
    // Walks up from the last row while rows are wholly in view; at least 5 must be checked, so the
    // test covers more than the last row.
    for (std::size_t row = lines.size(); row-- > 0 && wholeInView(row); ++shown)
        EXPECT_NEAR(inkEnd(pixels.get(), row), expectedInkEnd(lines[row]), 1) << "row " << row;
    EXPECT_GE(shown, 5);
}

TEST_F(LinesView, KeysMoveTheCursorRowWhichTheSelectionFollowsAndKeepItInView) {
    const std::vector<std::string> lines = numbered(1000);
    show(lines);
    harness::Focus(*form().ListBox1);
    // The rows a page down from the first and up from the last, as the
    // view lays its rows out.
    const auto rowAt = [this](int y) {
        std::size_t row = 0;
        while (area(row + 1).y <= y) ++row;
        return row;
    };
    // A page move here is taken as nine tenths of the visible height, truncated to whole pixels.
    const int page = int(down()->page_size * 0.9);
    const std::size_t pageDown = rowAt(page);
    const std::size_t pageUp = rowAt(area(999).y - page);
    const struct {
        const char* name;
        std::vector<unsigned> keys;
        std::size_t cursor;
    } cases[] = {
        {"Down", {GDK_Down}, 1},
        {"Down twice, then Up", {GDK_Down, GDK_Down, GDK_Up}, 1},
        {"Up on the first row", {GDK_Up}, 0},
        {"End", {GDK_End}, 999},
        {"End, then Down", {GDK_End, GDK_Down}, 999},
        {"End, then Up", {GDK_End, GDK_Up}, 998},
        {"End, then Home", {GDK_End, GDK_Home}, 0},
        {"Page Down", {GDK_Page_Down}, pageDown},
        {"Page Down, then Page Up", {GDK_Page_Down, GDK_Page_Up}, 0},
        {"End, then Page Up", {GDK_End, GDK_Page_Up}, pageUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the items again and refocuses the list before pressing its keys, so no
        // case starts from the cursor an earlier case left.
        show(lines);
        harness::Focus(*form().ListBox1);
        for (unsigned key : c.keys) harness::PressKey(key);
        harness::Pump();
        EXPECT_EQ(lcl::CursorRow(view()), c.cursor);
        EXPECT_EQ(lcl::SelectedRow(view()), c.cursor);
        EXPECT_TRUE(wholeInView(c.cursor));
        EXPECT_EQ(harness::FocusedControl(form()), form().ListBox1);
    }
}

// No search field opens, no line changes, the focus stays.
TEST_F(LinesView, LettersTypedInTheListDoNothing) {
    const std::vector<std::string> lines = numbered(50);
    show(lines);
    harness::Focus(*form().ListBox1);
    harness::PressKey(GDK_Down);
    // The toplevel windows counted before and after typing: a search popup would add one.
    const lcl::owned::List before(gtk_window_list_toplevels());
    harness::Type("WWW abc");
    harness::Pump(100);
    const lcl::owned::List after(gtk_window_list_toplevels());
    EXPECT_EQ(g_list_length(after.get()), g_list_length(before.get()));
    EXPECT_EQ(lcl::CursorRow(view()), 1u);
    EXPECT_EQ(form().ListBox1->Items(), rtl::TextLines(lines));
    EXPECT_EQ(harness::FocusedControl(form()), form().ListBox1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(LinesView, AClickSelectsTheRowInTheSelectedColours) {
    show(numbered(6));
    // Read before any click, so it is the ground of an unselected row.
    const lcl::TColor ground = groundOf(shot().get(), 3);
    const auto clickRow = [this](std::size_t row) {
        const GdkRectangle a = area(row);
        int x = 0, y = 0;
        gdk_window_get_origin(view()->window, &x, &y);
        harness::Click(x + 40, y + a.y + a.height / 2);
        harness::Pump();
    };
    clickRow(3);
    EXPECT_EQ(lcl::SelectedRow(view()), 3u);
    EXPECT_EQ(lcl::CursorRow(view()), 3u);
    EXPECT_EQ(harness::FocusedControl(form()), form().ListBox1);
    lcl::owned::Object<GdkPixbuf> pixels = shot();
    // The selected ground must differ from the plain ground, or the checks below could not tell a
    // selected row from another.
    const lcl::TColor selected = colour(view()->style->base[GTK_STATE_SELECTED]);
    EXPECT_NE(selected, ground);
    EXPECT_EQ(groundOf(pixels.get(), 3), selected);
    EXPECT_EQ(groundOf(pixels.get(), 2), ground);

    clickRow(5);
    pixels = shot();
    EXPECT_EQ(lcl::SelectedRow(view()), 5u);
    EXPECT_EQ(groundOf(pixels.get(), 5), selected);
    EXPECT_EQ(groundOf(pixels.get(), 3), ground);

    // Below the last row: no row to select.
    int x = 0, y = 0;
    gdk_window_get_origin(view()->window, &x, &y);
    // Five pixels above the view's bottom lies below the sixth and last row; the selection stays
    // on row 5.
    harness::Click(x + 40, y + view()->allocation.height - 5);
    harness::Pump();
    EXPECT_EQ(lcl::SelectedRow(view()), 5u);
}

// Each notch moves the list as GTK's scrolled windows move their lists.
TEST_F(LinesView, TheWheelScrollsTheList) {
    const std::vector<std::string> lines = numbered(1000);
    show(lines);
    // One notch scrolls page_size to the power 2/3: with a page of 300 pixels that is about 44.8,
    // so three notches move about 134.
    const double notch = std::pow(down()->page_size, 2.0 / 3.0);
    harness::Wheel(*form().ListBox1, 3);
    EXPECT_NEAR(down()->value, 3 * notch, 1);
    // The first row's top follows the scroll value exactly, one pixel of value per pixel of
    // offset.
    EXPECT_EQ(area(0).y, -int(down()->value));
    const lcl::owned::Object<GdkPixbuf> pixels = shot();
    std::size_t row = 0;
    while (!wholeInView(row)) ++row;
    for (const std::size_t end = row + 5; row < end; ++row)
        EXPECT_NEAR(inkEnd(pixels.get(), row), expectedInkEnd(lines[row]), 1) << "row " << row;
    harness::Wheel(*form().ListBox1, -1);
    EXPECT_NEAR(down()->value, 2 * notch, 1);
    harness::Wheel(*form().ListBox1, -5);
    // Five notches up from two notches down clamps at the top, value 0, rather than going
    // negative.
    EXPECT_EQ(down()->value, 0);
}

}  // namespace
