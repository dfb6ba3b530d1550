#pragma once
// What assistive technology reads of a lines view: a table of one column,
// whose cells are made when they are asked for, each named by its row's
// line as the view shows it.
#include <gtk/gtk.h>

namespace lcl {

// Gives the widgets of the view's type their table, when an accessibility
// module (GTK_MODULES=gail) has given the other widgets theirs.
void UseLinesAccessible(GType viewType);
// The view shows other lines: the cells made before stand for none.
void LinesReplaced(GtkWidget* view);

}  // namespace lcl
