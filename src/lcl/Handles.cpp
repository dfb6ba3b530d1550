/*
 * Defines what the owning pointers do when they let go: a GObject reference is dropped, a widget
 * goes through ReleaseWidget, which may defer its destruction, and a cairo surface is destroyed.
 */
#include "lcl/Handles.h"

#include <gtk/gtk.h>

#include "lcl/private/WidgetRelease.h"

namespace lcl::owned {

void ObjectRelease::operator()(void* object) const { g_object_unref(object); }

void WidgetRelease::operator()(GtkWidget* widget) const { ReleaseWidget(widget); }

void SurfaceRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

}  // namespace lcl::owned
