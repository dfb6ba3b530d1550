#pragma once
#include "lcl/Control.h"

namespace lcl {

// A picture shown at its natural size from the box's top left corner.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    // The picture of the resource bundle at the path; throws when it cannot be read.
    void SetPicture(const std::string& path);
    void Paint(cairo_t* cr) override;

private:
    owned::Object<GdkPixbuf> picture_;
};

}  // namespace lcl
