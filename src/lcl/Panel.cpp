/*
 * Draws and lays out two containers built on GtkFixed. TPanel paints a raised bevel and, with its
 * one-row layout on, sizes its visible windowed children into equal cells; each layout setter runs
 * AlignControls at once. It can move the keyboard focus into itself and back, keeping the form's
 * previous active control with a weak handle that tells whether that control still exists.
 * TGroupBox paints an etched frame and takes its parent's colour while its own is clDefault.
 */
#include "lcl/Panel.h"

#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/Form.h"
#include "lcl/private/Style.h"

namespace lcl {

namespace {
constexpr int bevel = 1;

void line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
}

// The window the control is in, if it is in one.
TForm* formOf(TControl& control) {
    // Starts at the control itself, so a form passed in is its own result.
    for (TControl* c = &control; c; c = c->Parent())
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    return nullptr;
}
}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    GtkWidget* fixed = gtk_fixed_new();
    Build(fixed, nullptr, fixed);
}

void TPanel::TakeFocus() {
    TForm* form = formOf(*this);
    if (!form) return;
    GtkWidget* focused = gtk_window_get_focus(form->Window());
    // When the focus is already inside, the kept control is left as it is, so repeated calls keep
    // the first one.
    if (focused && gtk_widget_is_ancestor(focused, Handle())) return;
    focusBefore_ = form->ActiveControl();
    focusBeforeAlive_ = focusBefore_ ? focusBefore_->Alive() : std::weak_ptr<void>();
    // With nothing in the panel to take it, no control keeps the focus.
    if (!gtk_widget_child_focus(Handle(), GTK_DIR_TAB_FORWARD))
        gtk_window_set_focus(form->Window(), nullptr);
}

void TPanel::GiveFocusBack() {
    TWinControl* before = std::exchange(focusBefore_, nullptr);
    // An empty handle counts as expired, so a null before is never called; the exchange makes a
    // second call do nothing.
    if (!focusBeforeAlive_.expired() && before->CanFocus()) before->RestoreFocus();
    focusBeforeAlive_.reset();
}

void TPanel::PaintSurface(cairo_t* cr) {
    const double w = Width(), h = Height();
    cairo_set_line_width(cr, 1);
    SetCairoColor(cr, clWhite);
    // Light on the left and top, grey on the right and bottom; the .5 offsets put each one-pixel
    // line on pixel centres.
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
        // Example: width 100, margin 4, gap 2, three children: inner width 98, free 86, widths 29,
        // 29, 28 at x 5, 36, 67.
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
