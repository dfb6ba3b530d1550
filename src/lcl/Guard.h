#pragma once
#include <functional>

#include <gtk/gtk.h>

#include "lcl/Types.h"

namespace lcl {

// Every event handler runs through here: an exception that leaves it is
// shown in the default error box instead of unwinding into GTK.
void RunHandler(const std::function<void()>& handler);

// Runs a copy of an event's handler: a handler that sets its own event
// again, or frees the object that holds it, leaves the running copy whole.
void Fire(TNotifyEvent handler, TObject* sender);

// Destroys a widget and lets go of the reference held on it. A handler may
// free the control whose signal GTK is emitting, and GTK may go on with the
// widget after the handler: what is released while a handler runs goes
// when the outermost handler has returned and GTK is back in its main loop.
void ReleaseWidget(GtkWidget* widget);

}  // namespace lcl
