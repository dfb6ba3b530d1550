#pragma once
#include "lcl/Component.h"

namespace lcl {

// Ticks on the main loop. Starting a stopped timer begins a full period;
// setting the state or the interval it already has changes nothing; a new
// interval on a running timer starts a full period of it.
class TTimer : public TComponent {
public:
    // Running from its creation, as a timer of a layout is.
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned interval);

    // Each period while the timer runs, on the main loop.
    TNotifyEvent OnTimer;

private:
    void start();
    void stop();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    unsigned source_ = 0;  // the ticking source on the main loop; 0 while stopped
};

}  // namespace lcl
