#pragma once
#include "lcl/Control.h"

namespace lcl {

// A coloured container with a raised one-pixel bevel. With its child layout
// on, it lays its windowed children out in one row of equal cells that fill
// its inner area, with margins and gaps.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    void SetOneRow(bool oneRow);
    // Between the inner area's edges and the cells.
    void SetChildMargin(int margin);
    // Between two cells.
    void SetChildGap(int gap);

    // A panel shown over other controls takes the keyboard from them: the
    // focus goes to the given control of the panel, or to its first control in
    // tab order, and the control that had it is kept in mind, unless the
    // focus is in the panel already.
    void TakeFocus(TWinControl* first = nullptr);
    // The focus goes back to the control kept in mind, if it can take it.
    void GiveFocusBack();

protected:
    void PaintSurface(cairo_t* cr) override;
    void AlignControls() override;

private:
    TWinControl* focusBefore_ = nullptr;
    std::weak_ptr<void> focusBeforeAlive_;
    bool oneRow_ = false;
    int margin_ = 0;
    int gap_ = 0;
};

// A container framed by an etched line, in its parent's colour unless it
// is given its own.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    void ParentChanged() override;
    int ClientOffsetX() const override { return 2; }
    int ClientOffsetY() const override { return 16; }
    void PaintSurface(cairo_t* cr) override;
};

}  // namespace lcl
