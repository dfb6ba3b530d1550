#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/private/Signals.h"
#include "lcl/StringListModel.h"

namespace lcl {

// Lays out the one text column of a list of lines as GTK does when it
// measures every row, without measuring every row, which for a long list
// takes seconds: lines drawn in the view's own font, one character after
// another, all have the height of the first; and the column's width matters
// only when a line is wider than the view, which a bound of each line's
// width from its characters' widths rules out for nearly every line. Of the
// others GTK measures the widest few; when the widths do not add up (other
// fonts, marks, tabs, ligatures, right-to-left text), GTK measures every
// row as it would.
class ColumnFit {
public:
    ColumnFit(GtkTreeView* view, GtkTreeViewColumn* column, GtkCellRenderer* renderer,
              const StringListModel& lines);
    ColumnFit(const ColumnFit&) = delete;
    ColumnFit& operator=(const ColumnFit&) = delete;

    void LinesReplaced();

private:
    struct Character {
        int width;   // in pango units
        bool plain;  // of the view's own font, adding its width to the line's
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
    std::optional<gint64> placedWidth(std::string_view line);
    void forgetWidths();
    // An upper bound of the line's cell width in pixels; clears plain_ when
    // the line has a character that is not plain.
    int bound(std::string_view line);
    void fit();
    int cellWidth(size_t row) const;
    void useMeasuredRows(bool afresh);
    void useFixedWidth(int width);
    static void onStyleSet(GtkWidget*, GtkStyle*, ColumnFit* self);
    static void onSizeAllocate(GtkWidget*, GtkAllocation*, ColumnFit* self);

    GtkTreeView* view_;
    GtkTreeViewColumn* column_;
    GtkCellRenderer* renderer_;  // the column's one cell
    const StringListModel& lines_;
    owned::Object<PangoFont> font_;  // the view's own font, as its context loads it
    Character latin_[256];
    std::unordered_map<gunichar, Character> others_;
    std::vector<Pair> asciiPairs_;  // indexed by first * 128 + second
    std::unordered_map<guint64, Pair> otherPairs_;
    std::vector<int> bounds_;
    int widest_ = 0;
    bool plain_ = true;
    int fittedTo_ = -1;  // the view's width the column was last fitted to
    bool replaced_ = false;  // the lines replaced since the column was fitted
    SignalConnections signals_;
};

}  // namespace lcl
