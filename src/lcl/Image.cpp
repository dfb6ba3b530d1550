/*
 * Paints a loaded picture unscaled from the control's top left corner; SetPicture replaces it and
 * asks for a repaint, and with no picture nothing is painted.
 */
#include "lcl/Image.h"

#include <gdk/gdk.h>

#include "lcl/private/Pictures.h"

namespace lcl {

void TImage::Paint(cairo_t* cr) {
    if (!picture_) return;
    gdk_cairo_set_source_pixbuf(cr, picture_.get(), 0, 0);
    cairo_paint(cr);
}

void TImage::SetPicture(const std::string& path) {
    picture_ = LoadPicture(path);
    Invalidate();
}

}  // namespace lcl
