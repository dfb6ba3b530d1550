#include "lcl/Style.h"

#include <pango/pangocairo.h>

#include "lcl/Owners.h"

namespace lcl {

GdkColor ToGdkColor(TColor color) {
    GdkColor c{};
    c.red = guint16((color & 0xFF) * 257);
    c.green = guint16(((color >> 8) & 0xFF) * 257);
    c.blue = guint16(((color >> 16) & 0xFF) * 257);
    return c;
}

void SetCairoColor(cairo_t* cr, TColor color) {
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

namespace style {

namespace {

// Null, for the theme's own colour, or the colour held in c.
const GdkColor* given(TColor color, GdkColor& c) {
    if (color == clDefault) return nullptr;
    c = ToGdkColor(color);
    return &c;
}

// What the theme gives that the layouts' sizes do not allow for: a pixel of
// padding inside a button's focus line, which cuts the captions fitted to
// their buttons, and a pixel more around the menu bar's items than its 25
// pixels hold. And the popup of the editable combo boxes as a list rather
// than a menu: a menu makes a widget of each item and rebuilds itself at
// each item added.
void useLayoutStyles() {
    static const bool parsed = [] {
        gtk_rc_parse_string(R"(
            style "lcl-push-button" { GtkButton::inner-border = {0, 0, 0, 0} }
            widget "*.lcl-push-button" style "lcl-push-button"
            style "lcl-menu-bar" { GtkMenuBar::internal-padding = 0 }
            widget "*.lcl-menu-bar" style "lcl-menu-bar"
            style "lcl-list-popup" { GtkComboBox::appears-as-list = 1 }
            widget "*lcl-list-popup" style "lcl-list-popup"
        )");
        return true;
    }();
    (void)parsed;
}

}  // namespace

// Pango measures each font it loads in a context of the font map's making:
// at the widgets' resolution, that context shares their fonts instead of
// loading every font a second time.
void ShareFontsWithMetrics() {
    gtk_settings_get_default();  // which gives the screen its resolution
    const double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
    if (dpi > 0)
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default()),
                                            dpi);
}

void Ground(GtkWidget* widget, TColor color) {
    GdkColor c;
    gtk_widget_modify_bg(widget, GTK_STATE_NORMAL, given(color, c));
}

void TextGround(GtkWidget* widget, TColor color) {
    GdkColor c;
    gtk_widget_modify_base(widget, GTK_STATE_NORMAL, given(color, c));
}

void Face(GtkWidget* button, TColor color) {
    GdkColor c;
    const GdkColor* face = given(color, c);
    for (GtkStateType s :
         {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE, GTK_STATE_INSENSITIVE})
        gtk_widget_modify_bg(button, s, face);
}

void PushButton(GtkWidget* button) {
    useLayoutStyles();
    gtk_widget_set_name(button, "lcl-push-button");
}

void Text(GtkWidget* widget, const TFont& font, bool entryLike) {
    gtk_widget_modify_font(widget, owned::FontDescription(font.Describe()).get());
    GdkColor c;
    const GdkColor* colour = given(font.Color(), c);
    if (entryLike) {
        gtk_widget_modify_text(widget, GTK_STATE_NORMAL, colour);
        return;
    }
    for (GtkStateType s : {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE})
        gtk_widget_modify_fg(widget, s, colour);
}

void Cells(GtkCellLayout* layout, const TFont& font) {
    const owned::FontDescription desc(font.Describe());
    GdkColor c;
    const GdkColor* colour = given(font.Color(), c);
    const owned::List cells(gtk_cell_layout_get_cells(layout));
    for (GList* cell = cells.get(); cell; cell = cell->next) {
        g_object_set(cell->data, "font-desc", desc.get(), nullptr);
        if (colour) g_object_set(cell->data, "foreground-gdk", colour, nullptr);
        else g_object_set(cell->data, "foreground-set", FALSE, nullptr);
    }
}

// At once, so that no item is ever added to a menu.
void ListPopup(GtkWidget* combo) {
    useLayoutStyles();
    gtk_widget_set_name(combo, "lcl-list-popup");
    gtk_widget_ensure_style(combo);
}

// The height is held at 25 whatever the theme's font.
void MenuBar(GtkWidget* bar) {
    useLayoutStyles();
    gtk_widget_set_name(bar, "lcl-menu-bar");
    gtk_widget_set_size_request(bar, -1, 25);
}

}  // namespace style
}  // namespace lcl
