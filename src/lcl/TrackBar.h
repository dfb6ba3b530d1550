#pragma once
#include "lcl/Control.h"

namespace lcl {

// A horizontal slider over integer positions, with tick marks on both
// sides and no value drawn.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);
    ~TTrackBar() override;

    int Position() const { return position_; }
    void SetPosition(int position);
    void SetRange(int min, int max);
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    // How far Page Up and Page Down move the slider.
    void SetPageSize(int pageSize);
    GtkRange* Range() const;

    // Comes whenever the position changes: moved by the user, or set by
    // SetPosition or SetRange; not for the position it already has.
    TNotifyEvent OnChange;

private:
    void marks();
    static void onValueChanged(GtkRange* range, TTrackBar* self);

    GtkWidget* scale_;
    int min_ = 0, max_ = 10, position_ = 0;
    std::unique_ptr<SignalConnections> signals_;
};

}  // namespace lcl
