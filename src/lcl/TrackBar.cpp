/*
 * Wraps a GtkHScale in an event box as an integer slider with a mark at every position. The
 * value-changed handler rounds the slider to whole numbers and fires OnChange only when position_
 * changes; SetRange and SetPosition act through GTK and reach OnChange the same way.
 */
#include "lcl/TrackBar.h"

#include <algorithm>
#include <cmath>

#include <gtk/gtk.h>

#include "lcl/private/Signals.h"

namespace lcl {

TTrackBar::TTrackBar(TComponent* owner)
    : TWinControl(owner), signals_(std::make_unique<SignalConnections>()) {
    GtkWidget* box = gtk_event_box_new();
    scale_ = gtk_hscale_new_with_range(min_, max_, 1);
    gtk_scale_set_draw_value(GTK_SCALE(scale_), FALSE);
    gtk_container_add(GTK_CONTAINER(box), scale_);
    gtk_widget_show(scale_);
    marks();
    signals_->Connect(scale_, "value-changed", G_CALLBACK(onValueChanged), this);
    Build(box, scale_, nullptr);
}

TTrackBar::~TTrackBar() = default;

GtkRange* TTrackBar::Range() const { return GTK_RANGE(scale_); }

void TTrackBar::marks() {
    gtk_scale_clear_marks(GTK_SCALE(scale_));
    // Two marks per integer: a range of 0 to 10 gives 22.
    for (int v = min_; v <= max_; ++v) {
        gtk_scale_add_mark(GTK_SCALE(scale_), v, GTK_POS_TOP, nullptr);
        gtk_scale_add_mark(GTK_SCALE(scale_), v, GTK_POS_BOTTOM, nullptr);
    }
}

void TTrackBar::SetRange(int min, int max) {
    min_ = min;
    // A max below min collapses the range: SetRange(5, 3) gives 5 to 5.
    max_ = std::max(min, max);
    const std::weak_ptr<void> alive = Alive();
    gtk_range_set_range(Range(), min_, max_);
    // A narrower range may have moved the bar, and the change handler freed it.
    if (alive.expired()) return;
    marks();
    SetPosition(std::clamp(position_, min_, max_));
}

void TTrackBar::SetPosition(int position) {
    gtk_range_set_value(Range(), std::clamp(position, min_, max_));
}

// The slider moves freely under the pointer; it settles on whole positions
// and reports each new one.
void TTrackBar::onValueChanged(GtkRange* range, TTrackBar* self) {
    const double value = gtk_range_get_value(range);
    const int position = int(std::lround(value));
    if (value != position) {
        // Setting the rounded value runs this handler again, which then reports it: 3.4 becomes 3.
        gtk_range_set_value(range, position);
        return;
    }
    if (position == self->position_) return;
    self->position_ = position;
    self->Fire(self->OnChange);
}

void TTrackBar::SetPageSize(int pageSize) { gtk_range_set_increments(Range(), 1, pageSize); }

}  // namespace lcl
