#include "lcl/private/RowMeasure.h"

#include <algorithm>

namespace lcl {

namespace {

constexpr int unknown = -1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

RowMeasure::RowMeasure(GtkWidget* widget)
    : widget_(widget),
      renderer_(GTK_CELL_RENDERER(g_object_ref_sink(gtk_cell_renderer_text_new()))) {
    Forget();
}

void RowMeasure::Forget() {
    font_.reset();
    std::fill(std::begin(latin_), std::end(latin_), Character{unknown, false});
    others_.clear();
    asciiPairs_.assign(128 * 128, Pair{});
    otherPairs_.clear();
    plainDigits_.reset();
}

GtkCellRenderer* RowMeasure::RendererFor(std::string_view text) {
    text_.assign(text);
    g_object_set(renderer_.get(), "text", text_.c_str(), nullptr);
    return renderer_.get();
}

RowMeasure::Cell RowMeasure::Exact(std::string_view text) {
    gint width = 0, height = 0, focusLine = 0;
    gtk_cell_renderer_get_size(RendererFor(text), widget_, nullptr, nullptr, nullptr, &width,
                               &height);
    gtk_widget_style_get(widget_, "focus-line-width", &focusLine, nullptr);
    return {width + 2 * focusLine, height + 2 * focusLine};
}

// The text's logical width in pango units, and whether Pango draws it as
// the given number of glyphs of the widget's own font, left to right.
std::pair<int, bool> RowMeasure::shape(const char* text, int glyphs) {
    const owned::Object<PangoLayout> layout(gtk_widget_create_pango_layout(widget_, text));
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    if (!font_)
        font_.reset(pango_context_load_font(gtk_widget_get_pango_context(widget_),
                                            widget_->style->font_desc));
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    const auto* run = line && line->runs && !line->runs->next
                          ? static_cast<const PangoGlyphItem*>(line->runs->data)
                          : nullptr;
    return {logical.width, run && run->glyphs->num_glyphs == glyphs &&
                               run->item->analysis.font == font_.get() &&
                               run->item->analysis.level % 2 == 0};
}

RowMeasure::Character RowMeasure::measure(gunichar c) {
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    const auto [width, plain] = shape(utf8, 1);
    return {width, plain && g_unichar_isprint(c) && !g_unichar_iszerowidth(c) && !g_unichar_ismark(c)};
}

const RowMeasure::Character& RowMeasure::character(gunichar c) {
    if (c < 256) {
        if (latin_[c].width == unknown) latin_[c] = measure(c);
        return latin_[c];
    }
    auto known = others_.find(c);
    if (known == others_.end()) known = others_.emplace(c, measure(c)).first;
    return known->second;
}

// Two plain characters side by side: what their pair adds to their widths
// (the font's kerning), and whether they stay two glyphs (no ligature).
RowMeasure::Pair RowMeasure::measure(gunichar a, gunichar b) {
    char utf8[16] = {};
    g_unichar_to_utf8(b, utf8 + g_unichar_to_utf8(a, utf8));
    const auto [width, plain] = shape(utf8, 2);
    return {width - character(a).width - character(b).width, plain, true};
}

const RowMeasure::Pair& RowMeasure::pair(gunichar a, gunichar b) {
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

std::optional<gint64> RowMeasure::Placed(std::string_view text) {
    gint64 width = 0;
    gunichar previous = 0;
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        const auto byte = static_cast<unsigned char>(*p);
        const gunichar c = byte < 0x80 ? byte : g_utf8_get_char(p);
        const Character& alone = c < 256 && latin_[c].width != unknown ? latin_[c] : character(c);
        if (!alone.plain) return std::nullopt;
        width += alone.width;
        if (previous) {
            const Pair& between = pair(previous, c);
            if (!between.plain) return std::nullopt;
            width += between.adjust;
        }
        previous = c;
    }
    return width;
}

bool RowMeasure::PlainDigits() {
    if (!plainDigits_) {
        plainDigits_ = true;
        for (gunichar d = '0'; d <= '9'; ++d) plainDigits_ = *plainDigits_ && character(d).plain;
    }
    return *plainDigits_;
}

std::string RowMeasure::DigitsAsZeros(std::string_view text) {
    std::string zeros(text);
    for (char& c : zeros)
        if (isDigit(c)) c = '0';
    return zeros;
}

// The digits are of the widget's font, which draws them in any line, and
// so add their own widths, changed by the kerning with their neighbours
// when those are of the same font and in the same run. Rounding to pixels
// adds no more than the rounding up of each change.
std::optional<int> RowMeasure::WidthAfterDigits(std::string_view measured, int measuredWidth,
                                                std::string_view other) {
    const auto at = [](std::string_view text, std::size_t i) -> gunichar {
        const auto byte = static_cast<unsigned char>(text[i]);
        return byte < 0x80 ? byte : g_utf8_get_char(text.data() + i);
    };
    // The start of the character before the byte at i.
    const auto before = [](std::string_view text, std::size_t i) {
        return std::size_t(g_utf8_prev_char(text.data() + i) - text.data());
    };
    gint64 more = 0;
    // What the pair of the characters that start at a and b adds at most
    // in the other text; false when it may be a ligature.
    const auto pairChange = [&](std::size_t a, std::size_t b) {
        const gunichar oldA = at(measured, a), oldB = at(measured, b);
        const gunichar newA = at(other, a), newB = at(other, b);
        if (!character(newA).plain || !character(newB).plain) return true;  // runs of two fonts
        const Pair& was = pair(oldA, oldB);
        const Pair& is = pair(newA, newB);
        if (!was.plain || !is.plain) return false;
        more += std::max(0, is.adjust - was.adjust);
        return true;
    };
    for (std::size_t i = 0; i < other.size(); ++i) {
        if (other[i] == measured[i]) continue;
        more += character(gunichar(other[i])).width - character(gunichar(measured[i])).width;
        if (i > 0 && !pairChange(before(other, i), i)) return std::nullopt;
        // A changed digit after this one counts this pair as its own.
        if (i + 1 < other.size() && other[i + 1] == measured[i + 1] && !pairChange(i, i + 1))
            return std::nullopt;
    }
    return measuredWidth + int(std::max<gint64>(0, (more + PANGO_SCALE - 1) / PANGO_SCALE));
}

}  // namespace lcl
