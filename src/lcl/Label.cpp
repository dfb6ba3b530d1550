/*
 * Draws a label's caption with Pango on cairo or, once its canvas has been asked for, the canvas's
 * surface instead. Auto-sizing is deferred: a change of caption, font or auto-size only marks the
 * size as pending, and SettleSize later measures the caption and sets the bounds. The canvas is
 * made on first request, sized to the label, and resized with later bounds.
 */
#include "lcl/Label.h"

#include <pango/pangocairo.h>

#include "lcl/Text.h"
#include "lcl/private/Owners.h"
#include "lcl/private/Style.h"

namespace lcl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    textChanged();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    textChanged();
}

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

TCanvas& TLabel::Canvas() {
    if (!canvas_) {
        // The canvas reads the label's colour through the first callback and asks for a repaint
        // through the second.
        canvas_ = std::make_unique<TCanvas>([this] { return Color(); }, [this] { Invalidate(); });
        canvas_->Resize(Width(), Height());
    }
    return *canvas_;
}

void TLabel::BoundsChanged() {
    if (canvas_) canvas_->Resize(Width(), Height());
    TGraphicControl::BoundsChanged();
}

void TLabel::FontChanged() { textChanged(); }

owned::Object<PangoLayout> TLabel::captionLayout(PangoContext* context) const {
    owned::Object<PangoLayout> layout(pango_layout_new(context));
    // Describe gives null for the theme's font, leaving the context's own font; the owner frees
    // the description.
    if (const owned::FontDescription desc{Font().Describe()})
        pango_layout_set_font_description(layout.get(), desc.get());
    std::string shown = DisplayText(caption_);
    pango_layout_set_text(layout.get(), shown.c_str(), int(shown.size()));
    return layout;
}

// An auto-sized label is measured when its bounds are next needed, which
// for a label not yet shown may be never: measuring loads its font.
void TLabel::textChanged() {
    // An empty caption is never measured: the label just repaints.
    sizePending_ = autoSize_ && !caption_.empty();
    // The qualified call skips TLabel's own BoundsChanged, so the canvas is not resized here.
    if (sizePending_) TGraphicControl::BoundsChanged();
    else Invalidate();
}

void TLabel::SettleSize() const {
    if (!sizePending_) return;
    // Cleared first, so a second call measures nothing until the text changes again.
    sizePending_ = false;
    // Measured with the default screen's context, since no cairo target may exist yet.
    const owned::Object<PangoContext> context(gdk_pango_context_get());
    int w, h;
    pango_layout_get_pixel_size(captionLayout(context.get()).get(), &w, &h);
    // Left and Top stay; the caption's pixel extent becomes the size, so a 57 by 15 caption gives
    // a 57 by 15 label.
    const_cast<TLabel*>(this)->SetBounds(Left(), Top(), w, h);
}

void TLabel::Paint(cairo_t* cr) {
    // The canvas replaces the background and caption entirely.
    if (canvas_) {
        cairo_set_source_surface(cr, canvas_->Surface(), 0, 0);
        cairo_paint(cr);
        return;
    }
    // A background is painted only for an opaque label with a set colour.
    if (!transparent_ && Color() != clDefault) {
        SetCairoColor(cr, Color());
        cairo_paint(cr);
    }
    if (caption_.empty()) return;
    const owned::Object<PangoLayout> layout =
        captionLayout(owned::Object<PangoContext>(pango_cairo_create_context(cr)).get());
    // The default font colour draws as black.
    SetCairoColor(cr, Font().Color() == clDefault ? clBlack : Font().Color());
    pango_cairo_show_layout(cr, layout.get());
}

}  // namespace lcl
