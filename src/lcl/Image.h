#pragma once
#include "lcl/Control.h"

namespace lcl {

// A picture shown at its natural size from the box's top left corner.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void Paint(cairo_t* cr) override;
    bool SetProperty(const std::string& key, const std::string& value) override;

private:
    owned::Object<GdkPixbuf> picture_;
};

}  // namespace lcl
