#include "lcl/Timer.h"

#include <glib.h>

#include "lcl/Guard.h"

namespace lcl {

namespace {

// The handler may stop, restart or free the timer: each of these removes
// the ticking source, which then ends whatever it returns; nothing of the
// timer is read after the handler.
gboolean onTick(gpointer timer) {
    Fire(static_cast<TTimer*>(timer)->OnTimer, static_cast<TTimer*>(timer));
    return G_SOURCE_CONTINUE;
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) { start(); }

TTimer::~TTimer() { stop(); }

void TTimer::start() {
    stop();
    if (enabled_ && interval_ > 0) source_ = g_timeout_add(interval_, onTick, this);
}

void TTimer::stop() {
    if (source_) g_source_remove(source_);
    source_ = 0;
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) start();
    else stop();
}

void TTimer::SetInterval(unsigned interval) {
    if (interval == interval_) return;
    interval_ = interval;
    if (enabled_) start();
}

}  // namespace lcl
