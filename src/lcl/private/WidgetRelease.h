#pragma once
#include <gtk/gtk.h>

namespace lcl {

// Destroys a widget and lets go of the reference held on it. A handler may
// free the control whose signal GTK is emitting, and GTK may go on with the
// widget after the handler: what is released while a handler runs goes
// when the outermost handler has returned and GTK is back in its main loop.
void ReleaseWidget(GtkWidget* widget);

}  // namespace lcl
