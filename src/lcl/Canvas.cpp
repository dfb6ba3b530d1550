/*
 * Draws on an off-screen cairo RGB image surface that keeps its pixels between paints. Each
 * drawing call makes a fresh non-antialiased context on the surface, creating the surface at the
 * last requested size if there is none. It then flushes the surface and calls the changed callback
 * so the owner can show the result. Text is laid out with Pango at a fixed 96 per inch and
 * measured the same way, so TextWidth matches what TextOut draws.
 */
#include "lcl/Canvas.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "lcl/private/Owners.h"
#include "lcl/Text.h"
#include "lcl/private/Style.h"

namespace lcl {

TCanvas::TCanvas(std::function<TColor()> background, std::function<void()> changed)
    : background_(std::move(background)), changed_(std::move(changed)) {}

// Sizes below 1 are raised to 1. Resizing an existing surface to its own size keeps its content;
// any other size makes a new surface filled with the background colour.
void TCanvas::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (surface_ && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    const owned::Cairo cr(cairo_create(Surface()));
    SetCairoColor(cr.get(), background_());
    cairo_paint(cr.get());
}

cairo_surface_t* TCanvas::madeSurface() {
    // With no prior Resize, width_ and height_ are 0, and the surface becomes 1 by 1.
    if (!surface_) Resize(width_, height_);
    return Surface();
}

namespace {

owned::Cairo contextOn(cairo_surface_t* surface) {
    owned::Cairo cr(cairo_create(surface));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    return cr;
}

}  // namespace

void TCanvas::draw(const std::function<void(cairo_t*)>& paint) {
    paint(contextOn(madeSurface()).get());
    cairo_surface_flush(Surface());
    if (changed_) changed_();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Example: x1=5, x2=5 gives left == right, so nothing is drawn; x1=10, x2=2 gives left 2,
    // right 10.
    if (left == right || top == bottom) return;
    draw([&](cairo_t* cr) {
        if (Brush.Style == TBrushStyle::bsSolid) {
            SetCairoColor(cr, Brush.Color);
            cairo_rectangle(cr, left, top, right - left, bottom - top);
            cairo_fill(cr);
        }
        // The outline runs along the rectangle's outermost pixels, a wide pen
        // spreading to both sides of it.
        SetCairoColor(cr, Pen.Color);
        cairo_set_line_width(cr, std::max(Pen.Width, 1));
        // The half-pixel offset centres a one-pixel line on whole pixels. For left 2, right 10 the
        // path runs from 2.5 to 9.5, covering pixels 2 to 9, with the far edge 10 excluded.
        cairo_rectangle(cr, left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
        cairo_stroke(cr);
    });
}

namespace {

// Point sizes on a canvas count 96 to the inch, whatever the screen's
// resolution that the font map takes.
constexpr double canvasResolution = 96;

owned::Object<PangoLayout> layoutFor(cairo_t* cr, const TFont& font, const std::string& text) {
    owned::Object<PangoLayout> layout(pango_cairo_create_layout(cr));
    pango_cairo_context_set_resolution(pango_layout_get_context(layout.get()), canvasResolution);
    owned::FontDescription desc(font.Describe());
    // A font that gives no description falls back to Sans 10, and one with no size gets 10 points.
    if (!desc) desc.reset(pango_font_description_from_string("Sans 10"));
    if (pango_font_description_get_size(desc.get()) == 0)
        pango_font_description_set_size(desc.get(), 10 * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc.get());
    std::string shown = DisplayText(text);
    pango_layout_set_text(layout.get(), shown.c_str(), int(shown.size()));
    return layout;
}

}  // namespace

void TCanvas::measure(const std::string& text, int& width, int& height) {
    // Measures on a context over the canvas's own surface, so measuring may create the surface.
    pango_layout_get_pixel_size(layoutFor(contextOn(madeSurface()).get(), Font, text).get(), &width, &height);
}

int TCanvas::TextWidth(const std::string& text) {
    int w, h;
    measure(text, w, h);
    return w;
}

int TCanvas::TextHeight(const std::string& text) {
    int w, h;
    measure(text, w, h);
    return h;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    draw([&](cairo_t* cr) {
        const owned::Object<PangoLayout> layout = layoutFor(cr, Font, text);
        if (Brush.Style == TBrushStyle::bsSolid) {
            int w, h;
            pango_layout_get_pixel_size(layout.get(), &w, &h);
            SetCairoColor(cr, Brush.Color);
            // The brush fills exactly the text's pixel extent behind it.
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
        }
        // A text colour of clDefault is drawn black.
        SetCairoColor(cr, Font.Color() == clDefault ? clBlack : Font.Color());
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout.get());
    });
}

}  // namespace lcl
