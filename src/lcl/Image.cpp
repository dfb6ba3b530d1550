#include "lcl/Image.h"

#include <gdk/gdk.h>

#include "lcl/Resources.h"

namespace lcl {

void TImage::Paint(cairo_t* cr) {
    if (!picture_) return;
    gdk_cairo_set_source_pixbuf(cr, picture_.get(), 0, 0);
    cairo_paint(cr);
}

bool TImage::SetProperty(const std::string& key, const std::string& value) {
    if (key != "Picture") return TGraphicControl::SetProperty(key, value);
    picture_ = LoadPicture(value);
    Invalidate();
    return true;
}

}  // namespace lcl
