#include "lcl/ColumnFit.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "lcl/Text.h"

namespace lcl {

namespace {

constexpr int unknown = -1;
// What a line's width can exceed the sum of its characters' widths by: the
// kerning between two of them and the rounding of each one's place, at most
// two pixels a character, and the cell's padding.
constexpr int perCharacter = 2;
constexpr int padding = 20;
// How many of the lines that may be wider than the view GTK measures, the
// widest first as their characters place them.
constexpr size_t mostMeasured = 16;

}  // namespace

ColumnFit::ColumnFit(GtkTreeView* view, GtkTreeViewColumn* column, GtkCellRenderer* renderer,
                     const StringListModel& lines)
    : view_(view), column_(column), renderer_(renderer), lines_(lines) {
    forgetWidths();
    signals_.Connect(view_, "style-set", G_CALLBACK(onStyleSet), this);
    signals_.Connect(view_, "size-allocate", G_CALLBACK(onSizeAllocate), this, G_CONNECT_AFTER);
}

// The widths are those of the lines as shown: cut when they are long.
void ColumnFit::LinesReplaced() {
    bounds_.clear();
    bounds_.reserve(lines_.Strings().size());
    widest_ = 0;
    plain_ = true;
    std::string copy;
    for (const std::string_view line : lines_.Strings()) {
        bounds_.push_back(bound(ShownLine(line, copy)));
        widest_ = std::max(widest_, bounds_.back());
    }
    fittedTo_ = -1;
    replaced_ = true;
    fit();
}

// The text's logical width in pango units, and whether Pango draws it as
// the given number of glyphs of the view's own font, left to right.
std::pair<int, bool> ColumnFit::shape(const char* text, int glyphs) {
    const owned::Object<PangoLayout> layout(gtk_widget_create_pango_layout(GTK_WIDGET(view_), text));
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    if (!font_)
        font_.reset(pango_context_load_font(gtk_widget_get_pango_context(GTK_WIDGET(view_)),
                                            GTK_WIDGET(view_)->style->font_desc));
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    const auto* run = line && line->runs && !line->runs->next
                          ? static_cast<const PangoGlyphItem*>(line->runs->data)
                          : nullptr;
    return {logical.width, run && run->glyphs->num_glyphs == glyphs &&
                               run->item->analysis.font == font_.get() &&
                               run->item->analysis.level % 2 == 0};
}

ColumnFit::Character ColumnFit::measure(gunichar c) {
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    const auto [width, plain] = shape(utf8, 1);
    return {width, plain && g_unichar_isprint(c) && !g_unichar_iszerowidth(c) && !g_unichar_ismark(c)};
}

// Two plain characters side by side: what their pair adds to their widths
// (the font's kerning), and whether they stay two glyphs (no ligature).
ColumnFit::Pair ColumnFit::measure(gunichar a, gunichar b) {
    char utf8[16] = {};
    g_unichar_to_utf8(b, utf8 + g_unichar_to_utf8(a, utf8));
    const auto [width, plain] = shape(utf8, 2);
    return {width - character(a).width - character(b).width, plain, true};
}

const ColumnFit::Pair& ColumnFit::pair(gunichar a, gunichar b) {
    if (a < 128 && b < 128) {
        Pair& known = asciiPairs_[a * 128 + b];
        if (!known.known) known = measure(a, b);
        return known;
    }
    const guint64 key = guint64(a) << 32 | b;
    auto known = otherPairs_.find(key);
    if (known == otherPairs_.end()) known = otherPairs_.emplace(key, measure(a, b)).first;
    return known->second;
}

// The line's width as Pango places plain text: its characters' widths and
// the kerning of each pair. Null when a pair is not plain.
std::optional<gint64> ColumnFit::placedWidth(std::string_view line) {
    gint64 width = 0;
    gunichar previous = 0;
    for (const char* p = line.data(); p < line.data() + line.size(); p = g_utf8_next_char(p)) {
        const auto byte = static_cast<unsigned char>(*p);
        const gunichar c = byte < 0x80 ? byte : g_utf8_get_char(p);
        width += character(c).width;
        if (previous) {
            const Pair& between = pair(previous, c);
            if (!between.plain) return std::nullopt;
            width += between.adjust;
        }
        previous = c;
    }
    return width;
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

int ColumnFit::bound(std::string_view line) {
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
void ColumnFit::forgetWidths() {
    font_.reset();
    std::fill(std::begin(latin_), std::end(latin_), Character{unknown, false});
    others_.clear();
    asciiPairs_.assign(128 * 128, Pair{});
    otherPairs_.clear();
}

void ColumnFit::onStyleSet(GtkWidget*, GtkStyle*, ColumnFit* self) {
    self->forgetWidths();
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
    // Lines of one form, differing only in their numbers, may be wider than
    // the view by the thousand: they are ranked by the width Pango gives
    // their characters and pairs, and only the widest are measured.
    std::vector<std::pair<gint64, size_t>> wide;  // placed width, row
    std::string copy;
    for (size_t row = 0; row < bounds_.size(); ++row) {
        if (bounds_[row] + separator < width) continue;
        const std::optional<gint64> placed = placedWidth(ShownLine(lines_.Strings()[row], copy));
        if (!placed) return useMeasuredRows(replaced);
        wide.emplace_back(*placed, row);
    }
    const size_t measured = std::min(wide.size(), mostMeasured);
    std::partial_sort(wide.begin(), wide.begin() + std::ptrdiff_t(measured), wide.end(),
                      std::greater<>());
    int widest = 0;
    for (size_t i = 0; i < measured; ++i) widest = std::max(widest, cellWidth(wide[i].second));
    useFixedWidth(widest + separator);
}

// The row's cell as the column sizes it. The renderer is asked, not the
// column, which answers the widest cell it has measured since it was made.
int ColumnFit::cellWidth(size_t row) const {
    GtkTreeIter iter;
    gtk_tree_model_iter_nth_child(lines_.Model(), &iter, nullptr, int(row));
    gtk_tree_view_column_cell_set_cell_data(column_, lines_.Model(), &iter, FALSE, FALSE);
    gint width = 0, focusLine = 0;
    gtk_cell_renderer_get_size(renderer_, GTK_WIDGET(view_), nullptr, nullptr, nullptr, &width, nullptr);
    gtk_widget_style_get(GTK_WIDGET(view_), "focus-line-width", &focusLine, nullptr);
    return width + 2 * focusLine;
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
