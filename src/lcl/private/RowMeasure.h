#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/private/Owners.h"

namespace lcl {

// Measures the rows of a list of lines as a GTK list's one text column
// measures its cells, in the font of the widget the list draws on, and
// tells from the widths of their characters, measured once each, which
// lines need no measuring: a line of the font's own characters, each drawn
// after the other, has the font's height and the width of its characters
// and of the kerning of each pair. Other lines (other fonts, marks, tabs,
// ligatures, right-to-left text) are measured by the cell renderer.
class RowMeasure {
public:
    explicit RowMeasure(GtkWidget* widget);
    RowMeasure(const RowMeasure&) = delete;
    RowMeasure& operator=(const RowMeasure&) = delete;

    // The font went with the widget's style: every width measured goes too.
    void Forget();

    // What the list's cell of the text takes, its focus line included.
    struct Cell {
        int width, height;
    };
    Cell Exact(std::string_view text);
    // The renderer that measures, set to draw the text.
    GtkCellRenderer* RendererFor(std::string_view text);

    // The text's width in pango units when it is drawn as the glyphs of the
    // widget's own font, one after another; none otherwise.
    std::optional<gint64> Placed(std::string_view text);

    // Whether the ten ASCII digits are of the widget's own font.
    bool PlainDigits();
    // The text with each ASCII digit made a 0: the texts that give the same
    // are drawn in the same fonts, and so have the same height.
    static std::string DigitsAsZeros(std::string_view text);
    // Of two texts that differ only in some ASCII digits, what the second's
    // cell can be wide at most, given the first's; none when its digits may
    // be drawn otherwise than one after the other (a ligature).
    std::optional<int> WidthAfterDigits(std::string_view measured, int measuredWidth,
                                        std::string_view other);

private:
    struct Character {
        int width;   // in pango units
        bool plain;  // of the widget's own font, adding its width to the line's
    };
    struct Pair {
        int adjust = 0;  // in pango units, added to the two characters' widths
        bool plain = false;
        bool known = false;
    };
    std::pair<int, bool> shape(const char* text, int glyphs);
    const Character& character(gunichar c);
    Character measure(gunichar c);
    const Pair& pair(gunichar a, gunichar b);
    Pair measure(gunichar a, gunichar b);

    GtkWidget* widget_;
    owned::Object<GtkCellRenderer> renderer_;
    std::string text_;  // the renderer's text, ended by a zero byte
    owned::Object<PangoFont> font_;  // the widget's own font, as its context loads it
    Character latin_[256];
    std::unordered_map<gunichar, Character> others_;
    std::vector<Pair> asciiPairs_;  // indexed by first * 128 + second
    std::unordered_map<guint64, Pair> otherPairs_;
    std::optional<bool> plainDigits_;
};

}  // namespace lcl
