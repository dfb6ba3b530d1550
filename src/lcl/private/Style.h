#pragma once
// Every colour and font that reaches GTK goes through here.
#include <gtk/gtk.h>

#include "lcl/Font.h"
#include "lcl/Types.h"

namespace lcl {

GdkColor ToGdkColor(TColor color);
void SetCairoColor(cairo_t* cr, TColor color);

namespace style {

// Once GTK has started: every font loaded once, not once more for its metrics.
void ShareFontsWithMetrics();

// A window's client area: the controls in it keep GTK's own look whatever
// theme the desktop names, as do the lists that drop-down boxes open; the
// menus and message boxes keep the theme's.
void ClientArea(GtkWidget* client);
// The ground of a widget with its own window (panels, the window's client area).
void Ground(GtkWidget* widget, TColor color);
// The ground of a field's text area (entries, lists).
void TextGround(GtkWidget* widget, TColor color);
// A button's face, in every state: pointed at, pressed and disabled too.
void Face(GtkWidget* button, TColor color);
// A push button whose caption has the whole inside of its frame.
void PushButton(GtkWidget* button);
// The font and text colour of a field (entryLike) or of a caption.
void Text(GtkWidget* widget, const TFont& font, bool entryLike);
// The font and text colour of the cells a cell layout draws.
void Cells(GtkCellLayout* layout, const TFont& font);
// An editable combo box whose items drop down as a list.
void ListPopup(GtkWidget* combo);
// The window's menu bar, as high as the layouts expect.
void MenuBar(GtkWidget* bar);

}  // namespace style
}  // namespace lcl
