#pragma once
#include "lcl/Canvas.h"
#include "lcl/Control.h"

namespace lcl {

enum class TShapeType { stRectangle, stEllipse };

// A rectangle or an ellipse, filled with a brush and outlined with a pen.
class TShape : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetShape(TShapeType shape);
    void Paint(cairo_t* cr) override;
    bool SetProperty(const std::string& key, const std::string& value) override;

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TBrush brush_;
    TPen pen_;
};

}  // namespace lcl
