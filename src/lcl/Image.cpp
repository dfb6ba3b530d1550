#include "lcl/Image.h"

#include <gdk/gdk.h>

#include "lcl/Resources.h"

namespace lcl {

TImage::~TImage() {
    if (picture_) g_object_unref(picture_);
}

void TImage::Paint(cairo_t* cr) {
    if (!picture_) return;
    gdk_cairo_set_source_pixbuf(cr, picture_, 0, 0);
    cairo_paint(cr);
}

bool TImage::SetProperty(const std::string& key, const std::string& value) {
    if (key != "Picture") return TGraphicControl::SetProperty(key, value);
    GdkPixbuf* picture = LoadPicture(value);
    if (picture_) g_object_unref(picture_);
    picture_ = picture;
    Invalidate();
    return true;
}

}  // namespace lcl
