#include "lcl/ColumnFit.h"

#include <algorithm>
#include <utility>

namespace lcl {

namespace {

constexpr int unknown = -1;
// What a line's width can exceed the sum of its characters' widths by: the
// kerning between two of them and the rounding of each one's place, at most
// two pixels a character, and the cell's padding.
constexpr int perCharacter = 2;
constexpr int padding = 20;
// Past this many lines that may be wider than the view, GTK measures every row.
constexpr size_t mostMeasured = 1000;

}  // namespace

ColumnFit::ColumnFit(GtkTreeView* view, GtkTreeViewColumn* column, const StringListModel& lines)
    : view_(view), column_(column), lines_(lines) {
    std::fill(std::begin(latin_), std::end(latin_), Character{unknown, false});
    signals_.Connect(view_, "style-set", G_CALLBACK(onStyleSet), this);
    signals_.Connect(view_, "size-allocate", G_CALLBACK(onSizeAllocate), this, G_CONNECT_AFTER);
}

void ColumnFit::LinesReplaced() {
    bounds_.clear();
    widest_ = 0;
    plain_ = true;
    for (const std::string& line : lines_.Strings()) {
        bounds_.push_back(bound(line));
        widest_ = std::max(widest_, bounds_.back());
    }
    fittedTo_ = -1;
    replaced_ = true;
    fit();
}

ColumnFit::Character ColumnFit::measure(gunichar c) {
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    const owned::Object<PangoLayout> layout(gtk_widget_create_pango_layout(GTK_WIDGET(view_), utf8));
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    if (!font_)
        font_.reset(pango_context_load_font(gtk_widget_get_pango_context(GTK_WIDGET(view_)),
                                            GTK_WIDGET(view_)->style->font_desc));
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    const auto* run = line && line->runs && !line->runs->next
                          ? static_cast<const PangoGlyphItem*>(line->runs->data)
                          : nullptr;
    const bool plain = run && run->glyphs->num_glyphs == 1 && run->item->analysis.font == font_.get() &&
                       run->item->analysis.level % 2 == 0 && g_unichar_isprint(c) &&
                       !g_unichar_iszerowidth(c) && !g_unichar_ismark(c);
    return {logical.width, plain};
}

const ColumnFit::Character& ColumnFit::character(gunichar c) {
    if (c < 256) {
        if (latin_[c].width == unknown) latin_[c] = measure(c);
        return latin_[c];
    }
    auto known = others_.find(c);
    if (known == others_.end()) known = others_.emplace(c, measure(c)).first;
    return known->second;
}

int ColumnFit::bound(const std::string& line) {
    const char* p = line.data();
    const char* end = p + line.size();
    gint64 width = 0;
    int count = 0;
    bool plain = true;
    for (; p < end; ++count) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            const Character& c = latin_[byte].width != unknown ? latin_[byte] : character(byte);
            plain = plain && c.plain;
            width += c.width;
            ++p;
            continue;
        }
        const gunichar u = g_utf8_get_char_validated(p, end - p);
        if (u >= 0x80000000u) {
            plain_ = false;
            return 0;
        }
        const Character& c = character(u);
        plain = plain && c.plain;
        width += c.width;
        p = g_utf8_next_char(p);
    }
    plain_ = plain_ && plain;
    return PANGO_PIXELS_CEIL(width) + perCharacter * count + padding;
}

// The widths of the characters go with the font.
void ColumnFit::onStyleSet(GtkWidget*, GtkStyle*, ColumnFit* self) {
    self->font_.reset();
    std::fill(std::begin(self->latin_), std::end(self->latin_), Character{unknown, false});
    self->others_.clear();
    self->LinesReplaced();
}

void ColumnFit::onSizeAllocate(GtkWidget*, GtkAllocation*, ColumnFit* self) { self->fit(); }

void ColumnFit::fit() {
    GtkWidget* view = GTK_WIDGET(view_);
    if (!gtk_widget_get_realized(view) || view->allocation.width == fittedTo_) return;
    const int width = fittedTo_ = view->allocation.width;
    const bool replaced = std::exchange(replaced_, false);
    if (!plain_) return useMeasuredRows(replaced);
    int separator = 0;
    gtk_widget_style_get(view, "horizontal-separator", &separator, nullptr);
    if (widest_ + separator < width) return useFixedWidth(widest_ + separator);
    int widest = 0;
    size_t measured = 0;
    for (size_t row = 0; row < bounds_.size(); ++row) {
        if (bounds_[row] + separator < width) continue;
        if (++measured > mostMeasured) return useMeasuredRows(replaced);
        widest = std::max(widest, cellWidth(row));
    }
    useFixedWidth(widest + separator);
}

int ColumnFit::cellWidth(size_t row) const {
    GtkTreeIter iter;
    gtk_tree_model_iter_nth_child(lines_.Model(), &iter, nullptr, int(row));
    gtk_tree_view_column_cell_set_cell_data(column_, lines_.Model(), &iter, FALSE, FALSE);
    gint width = 0;
    gtk_tree_view_column_cell_get_size(column_, nullptr, nullptr, nullptr, &width, nullptr);
    return width;
}

// GTK keeps an auto-sized column as wide as the widest row it ever measured,
// and rows laid out in the fixed mode count as measured: a new list is
// measured afresh, through a column of another sizing, which GTK lets
// measure again.
void ColumnFit::useMeasuredRows(bool afresh) {
    if (!afresh && !gtk_tree_view_get_fixed_height_mode(view_) &&
        gtk_tree_view_column_get_sizing(column_) == GTK_TREE_VIEW_COLUMN_AUTOSIZE)
        return;
    gtk_tree_view_set_fixed_height_mode(view_, FALSE);
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_GROW_ONLY);
    gtk_tree_view_columns_autosize(view_);
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_AUTOSIZE);
}

void ColumnFit::useFixedWidth(int width) {
    width = std::max(width, 1);
    if (gtk_tree_view_get_fixed_height_mode(view_) &&
        gtk_tree_view_column_get_fixed_width(column_) == width)
        return;
    gtk_tree_view_column_set_sizing(column_, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column_, width);
    gtk_tree_view_set_fixed_height_mode(view_, TRUE);
}

}  // namespace lcl
