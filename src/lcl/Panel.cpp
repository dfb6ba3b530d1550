#include "lcl/Panel.h"

#include <vector>

namespace lcl {

namespace {
constexpr int bevel = 1;

void line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
}
}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    GtkWidget* fixed = gtk_fixed_new();
    Build(fixed, nullptr, fixed);
}

void TPanel::PaintSurface(cairo_t* cr) {
    const double w = Width(), h = Height();
    cairo_set_line_width(cr, 1);
    SetCairoColor(cr, clWhite);
    line(cr, 0.5, h - 0.5, 0.5, 0.5);
    line(cr, 0.5, 0.5, w - 0.5, 0.5);
    cairo_stroke(cr);
    SetCairoColor(cr, 0x808080);
    line(cr, w - 0.5, 0.5, w - 0.5, h - 0.5);
    line(cr, w - 0.5, h - 0.5, 0.5, h - 0.5);
    cairo_stroke(cr);
}

// Equal widths filling the inner width less the margins and gaps; the
// pixels that do not divide evenly go one each to the first children.
void TPanel::AlignControls() {
    if (!oneRow_) return;
    std::vector<TControl*> row;
    for (TControl* c : Controls())
        if (c->IsWindowed() && c->Visible()) row.push_back(c);
    if (row.empty()) return;
    const int n = int(row.size());
    const int innerWidth = Width() - 2 * bevel, innerHeight = Height() - 2 * bevel;
    const int free = std::max(innerWidth - 2 * margin_ - (n - 1) * gap_, 0);
    const int height = std::max(innerHeight - 2 * margin_, 0);
    int x = bevel + margin_;
    for (int i = 0; i < n; ++i) {
        const int width = free / n + (i < free % n ? 1 : 0);
        row[size_t(i)]->SetBounds(x, bevel + margin_, width, height);
        x += width + gap_;
    }
}

void TPanel::SetOneRow(bool oneRow) {
    oneRow_ = oneRow;
    AlignControls();
}

void TPanel::SetChildMargin(int margin) {
    margin_ = margin;
    AlignControls();
}

void TPanel::SetChildGap(int gap) {
    gap_ = gap;
    AlignControls();
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    GtkWidget* fixed = gtk_fixed_new();
    Build(fixed, nullptr, fixed);
}

void TGroupBox::ParentChanged() {
    if (Parent() && Color() == clDefault) SetColor(Parent()->Color());
}

void TGroupBox::PaintSurface(cairo_t* cr) {
    const double w = Width(), h = Height(), top = 8;
    cairo_set_line_width(cr, 1);
    SetCairoColor(cr, 0x808080);
    cairo_rectangle(cr, 0.5, top + 0.5, w - 2, h - top - 2);
    cairo_stroke(cr);
    SetCairoColor(cr, clWhite);
    cairo_rectangle(cr, 1.5, top + 1.5, w - 2, h - top - 2);
    cairo_stroke(cr);
}

}  // namespace lcl
