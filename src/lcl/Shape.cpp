/*
 * Builds one path, fills it with the brush colour and strokes it with the pen.
 */
#include "lcl/Shape.h"

#include <gtk/gtk.h>

#include "lcl/private/Style.h"

namespace lcl {

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    Invalidate();
}

void TShape::Paint(cairo_t* cr) {
    // One less than the size, so the .5-offset outline stays inside.
    const double w = Width() - 1, h = Height() - 1;
    if (shape_ == TShapeType::stEllipse) {
        cairo_save(cr);
        // Scaled to a unit circle; restoring before the stroke keeps the pen width unscaled.
        cairo_translate(cr, 0.5 + w / 2, 0.5 + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
        cairo_restore(cr);
    } else {
        cairo_rectangle(cr, 0.5, 0.5, w, h);
    }
    SetCairoColor(cr, brush_.Color);
    cairo_fill_preserve(cr);
    SetCairoColor(cr, pen_.Color);
    cairo_set_line_width(cr, pen_.Width);
    cairo_stroke(cr);
}

}  // namespace lcl
