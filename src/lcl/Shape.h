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

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TBrush brush_;
    TPen pen_;
};

}  // namespace lcl
