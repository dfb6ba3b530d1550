#pragma once
#include <functional>

#include "lcl/Types.h"

namespace lcl {

// Every event handler runs through here: an exception that leaves it is
// shown in the default error box instead of unwinding into GTK.
void RunHandler(const std::function<void()>& handler);

// Runs a copy of an event's handler: a handler that sets its own event
// again, or frees the object that holds it, leaves the running copy whole.
void Fire(TNotifyEvent handler, TObject* sender);

}  // namespace lcl
