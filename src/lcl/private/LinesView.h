#pragma once
// A GTK widget that shows lines of text, one a row, as a GTK list of one
// text column lays them out and draws them, in a GtkScrolledWindow that
// scrolls it; it draws only the rows in view and keeps nothing for a row
// of its font's own height, whatever the number of lines. The keyboard
// moves a cursor row, which the selection follows; a click selects a row.
#include <cstddef>
#include <optional>
#include <string>

#include <gtk/gtk.h>

#include "rtl/TextLines.h"

namespace lcl {

GtkWidget* NewLinesView();

// The view shows these lines from the first, none selected; null shows
// none. It keeps no copy: the lines stay as they are while it shows them,
// and are shown again after each change.
void ShowLines(GtkWidget* view, const rtl::TextLines* lines);

std::size_t RowCount(GtkWidget* view);
// The row's line as the view draws it.
std::string ShownRow(GtkWidget* view, std::size_t row);
// The row's area across the whole width, as a GTK list gives a row's
// background area: in the view's window, which the scrolled place moves.
// False when there is no such row.
bool RowArea(GtkWidget* view, std::size_t row, GdkRectangle* area);
// Whether the row is in view, whole or in part.
bool RowInView(GtkWidget* view, std::size_t row);
std::optional<std::size_t> CursorRow(GtkWidget* view);
std::optional<std::size_t> SelectedRow(GtkWidget* view);

}  // namespace lcl
