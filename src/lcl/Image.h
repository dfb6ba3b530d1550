#pragma once
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "lcl/Control.h"

namespace lcl {

// A picture shown at its natural size from the box's top left corner.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    ~TImage() override;

    void Paint(cairo_t* cr) override;
    bool SetProperty(const std::string& key, const std::string& value) override;

private:
    GdkPixbuf* picture_ = nullptr;
};

}  // namespace lcl
