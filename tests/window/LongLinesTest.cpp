// A line of a pupil's file of any length: the lines list shows a copy of it
// cut to a bounded length, and keeps its bytes, which a recording writes
// back whole.
#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "Recording.h"
#include "lcl/private/LinesView.h"
#include "lcl/Text.h"

namespace {

using namespace recording;
using namespace Unit1;
using lcl::mostShownCharacters;

std::string times(std::size_t n, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += piece;
    return text;
}

std::string shown(std::string_view line) {
    std::string copy;
    return std::string(lcl::ShownLine(line, copy));
}

const std::string clef = "\xf0\x9d\x84\x9e";  // 𝄞, four bytes
const std::string ellipsis = "…";
const std::string replaced = "\xef\xbf\xbd";  // U+FFFD

TEST(ShownLine, GivesAValidCopyOfAtMostTheShownCharactersAndAnEllipsis) {
    const std::size_t n = mostShownCharacters;
    const struct {
        const char* name;
        std::string line, shown;
    } cases[] = {
        {"a short line", "Tes résultats :", "Tes résultats :"},
        {"the empty line", "", ""},
        {"bytes that are no UTF-8", "Ren\xe9 \xff", "Ren" + replaced + " " + replaced},
        {"zero bytes", std::string("a\0b", 3), "a" + replaced + "b"},
        {"as many characters as shown, of two bytes", times(n, "é"), times(n, "é")},
        {"one character more", times(n + 1, "é"), times(n, "é") + ellipsis},
        {"characters of four bytes", times(n + 5, clef), times(n, clef) + ellipsis},
        {"one byte, then characters of four bytes", "a" + times(n + 5, clef),
         "a" + times(n - 1, clef) + ellipsis},
        {"replaced bytes", std::string(n + 1, '\xff'), times(n, replaced) + ellipsis},
        {"eight megabytes of zero bytes", std::string(8 << 20, '\0'), times(n, replaced) + ellipsis},
    };
    for (const auto& c : cases) EXPECT_TRUE(shown(c.line) == c.shown) << c.name;
}

using LongLines = Recording;

// What the lines list shows in the row.
std::string rowText(GtkWidget* view, std::size_t row) {
    return row < lcl::RowCount(view) ? lcl::ShownRow(view, row) : "(no row)";
}

// The text's width in pixels, in the widget's font.
int widthOf(GtkWidget* widget, const std::string& text) {
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.c_str());
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

// A pupil's file with a line of megabytes among its results, chosen by
// typing the name: the line is shown cut, across a bounded extent, and the
// next recording writes it back byte for byte.
TEST_F(LongLines, AHugeLineIsShownCutAndWrittenBackWhole) {
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"text", times(200000, "5-3-12 -> Niveau 12 (C) 0 à 99 : 7 point(s). ")},
        {"zero bytes", std::string(8 << 20, '\0')},
        {"bytes that are no UTF-8", std::string(8 << 20, '\xff')},
    };
    GtkWidget* view = form().ListBox1->View();
    GtkScrolledWindow* scroll = GTK_SCROLLED_WINDOW(gtk_widget_get_parent(view));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = "Ton niveau :\n7\nTes résultats :\n" + kOlder + "\n";
        WriteBytes(pupilFile("Lina"), before + c.line + "\n" + kOlder + "\n");
        form().ComboBox1->SetText("");
        harness::Focus(*form().ComboBox1);
        harness::Type("Lina");
        ASSERT_EQ(lignesDe, "Lina");
        ASSERT_EQ(form().ListBox1->Items().size(), 6u);
        EXPECT_TRUE(form().ListBox1->Items()[4] == c.line);

        const std::string row = rowText(view, 4);
        EXPECT_TRUE(g_utf8_validate(row.data(), gssize(row.size()), nullptr));
        EXPECT_EQ(g_utf8_strlen(row.data(), gssize(row.size())), glong(mostShownCharacters + 1));
        EXPECT_TRUE(row == shown(c.line)) << row.substr(0, 60);
        EXPECT_EQ(rowText(view, 5), kOlder);
        harness::Pump();
        // As wide as what is shown, and never the line's megabytes.
        EXPECT_LT(gtk_scrolled_window_get_hadjustment(scroll)->upper,
                  widthOf(view, row) + 100);

        levelGame(7, 6);
        form().sauveResultat();
        EXPECT_TRUE(ReadBytes(pupilFile("Lina")) ==
                    "Ton niveau :\n8\nTes résultats :\n" + kOlder + "\n" + c.line + "\n" + kOlder +
                        "\n" + today() + " -> Niveau 7 (C) 0 à 99 : 6 point(s).\n");
        EXPECT_TRUE(form().ListBox1->Items()[4] == c.line);
    }
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
