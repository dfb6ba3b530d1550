/*
 * Keeps a font's family, size, colour and weight, and turns them into a Pango description. Each
 * setter stores its value and calls the change handler. The name, colour and bold setters skip the
 * call when nothing changes, while SetHeight always calls it. A pixel height and a point size
 * exclude each other: setting one clears the other.
 */
#include "lcl/Font.h"

#include <cstdlib>

#include <pango/pango.h>

namespace lcl {

void TFont::changed() const {
    if (onChange_) onChange_();
}

void TFont::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    changed();
}

void TFont::SetHeight(int height) {
    // A layout's -13 and a plain 13 both store 13. Points drop to 0, so Describe uses the pixel
    // height.
    pixelHeight_ = std::abs(height);
    points_ = 0;
    changed();
}

void TFont::SetSize(int points) {
    // Returns early only when the points match and no pixel height is set, so SetSize(10) after
    // SetHeight(-13) still clears the height and notifies.
    if (points == points_ && pixelHeight_ == 0) return;
    points_ = points;
    pixelHeight_ = 0;
    changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void TFont::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    changed();
}

void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    pixelHeight_ = other.pixelHeight_;
    points_ = other.points_;
    color_ = other.color_;
    bold_ = other.bold_;
    changed();
}

PangoFontDescription* TFont::Describe() const {
    if (IsThemeFont()) return nullptr;
    PangoFontDescription* desc = pango_font_description_new();
    if (!name_.empty()) pango_font_description_set_family(desc, name_.c_str());
    // Both sizes are scaled by PANGO_SCALE. The pixel height becomes an absolute size in device
    // units; points become a nominal size, so 12 points is 12 * PANGO_SCALE.
    if (pixelHeight_ > 0)
        pango_font_description_set_absolute_size(desc, pixelHeight_ * PANGO_SCALE);
    else if (points_ > 0)
        pango_font_description_set_size(desc, points_ * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return desc;
}

}  // namespace lcl
