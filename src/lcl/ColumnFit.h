#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/Signals.h"
#include "lcl/StringListModel.h"

namespace lcl {

// Lays out the one text column of a list of lines as GTK does when it
// measures every row, without measuring every row, which for a long list
// takes seconds: lines drawn in the view's own font, one character after
// another, all have the height of the first; and the column's width matters
// only when a line is wider than the view, which a bound of each line's
// width from its characters' widths rules out for nearly every line. The
// others are measured by GTK; when the bounds do not hold (other fonts,
// marks, tabs, right-to-left text) or leave too many lines, GTK measures
// every row as it would.
class ColumnFit {
public:
    ColumnFit(GtkTreeView* view, GtkTreeViewColumn* column, const StringListModel& lines);
    ColumnFit(const ColumnFit&) = delete;
    ColumnFit& operator=(const ColumnFit&) = delete;

    void LinesReplaced();

private:
    struct Character {
        int width;   // in pango units
        bool plain;  // of the view's own font, adding its width to the line's
    };
    const Character& character(gunichar c);
    Character measure(gunichar c);
    // An upper bound of the line's cell width in pixels; clears plain_ when
    // the line has a character that is not plain.
    int bound(const std::string& line);
    void fit();
    int cellWidth(size_t row) const;
    void useMeasuredRows(bool afresh);
    void useFixedWidth(int width);
    static void onStyleSet(GtkWidget*, GtkStyle*, ColumnFit* self);
    static void onSizeAllocate(GtkWidget*, GtkAllocation*, ColumnFit* self);

    GtkTreeView* view_;
    GtkTreeViewColumn* column_;
    const StringListModel& lines_;
    owned::Object<PangoFont> font_;  // the view's own font, as its context loads it
    Character latin_[256];
    std::unordered_map<gunichar, Character> others_;
    std::vector<int> bounds_;
    int widest_ = 0;
    bool plain_ = true;
    int fittedTo_ = -1;  // the view's width the column was last fitted to
    bool replaced_ = false;  // the lines replaced since the column was fitted
    SignalConnections signals_;
};

}  // namespace lcl
