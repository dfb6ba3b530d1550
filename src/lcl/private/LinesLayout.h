#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/private/RowHeights.h"
#include "lcl/private/RowMeasure.h"
#include "rtl/TextLines.h"

namespace lcl {

// Lays a list of lines out as a GTK list of one text column does once it
// has measured every row: each row as high as its cell, the column as wide
// as the widest; and measures the rows from the first on, a slice at a
// time, keeping nothing for a row of the font's own height. Lines drawn in
// other fonts are measured by the cell renderer, once for all the lines
// that differ from one another only in their digits.
class LinesLayout {
public:
    explicit LinesLayout(GtkWidget* widget);

    // Starts over with these lines (none when null), or with the same ones
    // in another font.
    void Reset(const rtl::TextLines* lines);
    // The widget is this wide: a cell narrower than that leaves the
    // column's width to the widget's.
    void SetViewWidth(int width);

    // Measures rows until the time (g_get_monotonic_time) has come and the
    // given row is measured. Whether rows or the column changed size.
    bool Measure(gint64 until, std::size_t through = 0);
    bool Done() const;

    const RowHeights& Heights() const { return heights_; }
    // The column's width; 0 when the widget's width is all the column needs.
    int Width() const { return widest_ < 0 ? 0 : widest_ + horizontalSeparator_; }
    std::size_t Rows() const { return lines_ ? lines_->size() : 0; }
    // The line as the row shows it.
    std::string_view Shown(std::size_t row, std::string& copy) const;

    RowMeasure& Cells() { return cells_; }
    int VerticalSeparator() const { return verticalSeparator_; }
    int HorizontalSeparator() const { return horizontalSeparator_; }

private:
    struct Wide {
        gint64 placed;  // in pango units, as placed by the characters' widths
        std::size_t row;
        int width;  // the cell's, once measured
    };
    struct Form {
        int height;  // the row's
        int width;   // the cell's
        std::string measured;  // the line measured
    };
    int rowHeight(const RowMeasure::Cell& cell) const;
    // The row's height; its width taken into account.
    int measureRow(std::size_t row, std::string_view shown, bool height);
    int measureOther(std::string_view shown);
    void offerWide(gint64 placed, std::size_t row);
    void measureWidest();
    void widen(int cellWidth);

    GtkWidget* widget_;
    RowMeasure cells_;
    int horizontalSeparator_ = 0, verticalSeparator_ = 0, expanderSize_ = 0;
    const rtl::TextLines* lines_ = nullptr;
    RowHeights heights_;
    rtl::TextLines::const_iterator next_;  // the first row not measured
    int textHeight_ = 0, emptyHeight_ = 0, emptyWidth_ = 0;
    // The widest cell measured, and the plain lines most likely to be wider.
    int widest_ = -1;
    std::vector<Wide> wide_;
    // The forms of the lines of other fonts, by their text with zeros for digits.
    std::unordered_map<std::string, Form> forms_;
    // Lines of other fonts whose width is known only to be at most the
    // view's are left unmeasured: should the view become narrower, their
    // widths are measured again, from the first row to the row measured.
    int viewWidth_ = 0;
    int leftAtWidth_ = std::numeric_limits<int>::max();
    std::size_t widthsFrom_ = 0;
    rtl::TextLines::const_iterator widthsNext_;
};

}  // namespace lcl
