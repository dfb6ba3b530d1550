#include "lcl/private/LinesLayout.h"

#include <algorithm>

#include "lcl/Text.h"

namespace lcl {

namespace {

// How many of the plain lines are measured, the widest first as their
// characters place them.
constexpr std::size_t mostWide = 16;
// How many forms of lines of other fonts are kept at once.
constexpr std::size_t mostForms = 1 << 14;
// How many rows are measured between two looks at the clock.
constexpr std::size_t rowsBetweenLooks = 64;

// A style property of GTK's lists, as GTK's own look gives it: the one the
// controls keep whatever the desktop's theme.
int listDefault(const char* property) {
    auto* lists = static_cast<GtkWidgetClass*>(g_type_class_ref(GTK_TYPE_TREE_VIEW));
    const int value = G_PARAM_SPEC_INT(gtk_widget_class_find_style_property(lists, property))->default_value;
    g_type_class_unref(lists);
    return value;
}

// What a GTK list adds around its expanders, which every row is as high as.
constexpr int expanderPadding = 4;

}  // namespace

LinesLayout::LinesLayout(GtkWidget* widget)
    : widget_(widget),
      cells_(widget),
      horizontalSeparator_(listDefault("horizontal-separator")),
      verticalSeparator_(listDefault("vertical-separator")),
      expanderSize_(listDefault("expander-size") + expanderPadding) {}

int LinesLayout::rowHeight(const RowMeasure::Cell& cell) const {
    return std::max(cell.height + verticalSeparator_, expanderSize_);
}

// Every line of the font's own characters has the height of any other.
void LinesLayout::Reset(const rtl::TextLines* lines) {
    lines_ = lines;
    cells_.Forget();
    const RowMeasure::Cell empty = cells_.Exact("");
    emptyHeight_ = rowHeight(empty);
    emptyWidth_ = empty.width;
    textHeight_ = emptyHeight_;
    for (const char* sample : {"0", "a", "A", "x"})
        if (cells_.Placed(sample)) {
            textHeight_ = rowHeight(cells_.Exact(sample));
            break;
        }
    heights_.Reset(Rows(), textHeight_);
    if (lines_) next_ = widthsNext_ = lines_->begin();
    widest_ = -1;
    wide_.clear();
    forms_.clear();
    leftAtWidth_ = std::numeric_limits<int>::max();
    widthsFrom_ = 0;
}

void LinesLayout::SetViewWidth(int width) {
    viewWidth_ = width - horizontalSeparator_;
    if (viewWidth_ >= leftAtWidth_ || !lines_) return;
    leftAtWidth_ = std::numeric_limits<int>::max();
    widthsFrom_ = 0;
    widthsNext_ = lines_->begin();
}

std::string_view LinesLayout::Shown(std::size_t row, std::string& copy) const {
    return ShownLine((*lines_)[row], copy);
}

bool LinesLayout::Done() const {
    return heights_.Measured() == Rows() && widthsFrom_ == heights_.Measured();
}

bool LinesLayout::Measure(gint64 until, std::size_t through) {
    const int widthBefore = Width();
    bool changed = false;
    std::string copy;
    for (std::size_t done = 1; !Done(); ++done) {
        if (widthsFrom_ < heights_.Measured()) {
            measureRow(widthsFrom_++, ShownLine(*widthsNext_++, copy), false);
        } else {
            const std::size_t row = heights_.Measured();
            const int height = measureRow(row, ShownLine(*next_++, copy), true);
            changed = changed || height != heights_.Standard();
            heights_.Measure(height);
            widthsFrom_ = heights_.Measured();
            widthsNext_ = next_;
        }
        if (done % rowsBetweenLooks == 0 && heights_.Measured() > through &&
            g_get_monotonic_time() >= until)
            break;
    }
    measureWidest();
    return changed || Width() != widthBefore;
}

int LinesLayout::measureRow(std::size_t row, std::string_view shown, bool height) {
    if (shown.empty()) {
        widen(emptyWidth_);
        return emptyHeight_;
    }
    if (const std::optional<gint64> placed = cells_.Placed(shown)) {
        if (height) offerWide(*placed, row);
        return textHeight_;
    }
    return measureOther(shown);
}

// A line of other fonts has the height of the lines of its form; it is
// measured for its width only when it may be the widest, and wider than
// the view.
int LinesLayout::measureOther(std::string_view shown) {
    std::string form = cells_.PlainDigits() ? RowMeasure::DigitsAsZeros(shown) : std::string(shown);
    const auto known = forms_.find(form);
    if (known == forms_.end()) {
        const RowMeasure::Cell cell = cells_.Exact(shown);
        widen(cell.width);
        if (forms_.size() >= mostForms) forms_.clear();
        forms_.emplace(std::move(form), Form{rowHeight(cell), cell.width, std::string(shown)});
        return rowHeight(cell);
    }
    const Form& same = known->second;
    if (shown != same.measured) {
        const std::optional<int> most = cells_.WidthAfterDigits(same.measured, same.width, shown);
        if (!most || *most > std::max(widest_, viewWidth_))
            widen(cells_.Exact(shown).width);
        else if (*most > widest_)
            leftAtWidth_ = std::min(leftAtWidth_, viewWidth_);
    }
    return same.height;
}

void LinesLayout::offerWide(gint64 placed, std::size_t row) {
    const auto narrower = [](const Wide& a, const Wide& b) { return a.placed > b.placed; };
    if (wide_.size() < mostWide) {
        wide_.push_back({placed, row, -1});
        std::push_heap(wide_.begin(), wide_.end(), narrower);
    } else if (placed > wide_.front().placed) {
        std::pop_heap(wide_.begin(), wide_.end(), narrower);
        wide_.back() = {placed, row, -1};
        std::push_heap(wide_.begin(), wide_.end(), narrower);
    }
}

void LinesLayout::measureWidest() {
    std::string copy;
    for (Wide& w : wide_)
        if (w.width < 0) {
            w.width = cells_.Exact(Shown(w.row, copy)).width;
            widen(w.width);
        }
}

void LinesLayout::widen(int cellWidth) { widest_ = std::max(widest_, cellWidth); }

}  // namespace lcl
