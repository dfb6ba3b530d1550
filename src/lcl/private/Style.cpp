#include "lcl/private/Style.h"

#include <pango/pangocairo.h>

#include <map>
#include <set>
#include <span>
#include <string>

#include "lcl/private/Owners.h"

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

// Null, for GTK's own colour, or the colour held in c.
const GdkColor* given(TColor color, GdkColor& c) {
    if (color == clDefault) return nullptr;
    c = ToGdkColor(color);
    return &c;
}

// A style property's default as a gtkrc writes it; empty where GTK's default
// is no value at all.
std::string rcDefault(GParamSpec* pspec) {
    GValue value = G_VALUE_INIT, number = G_VALUE_INIT;
    g_value_init(&value, pspec->value_type);
    g_param_value_set_default(pspec, &value);
    std::string text;
    if (G_VALUE_HOLDS_STRING(&value)) {
        if (const gchar* s = g_value_get_string(&value))
            text = "\"" + owned::Take(g_strescape(s, nullptr)) + "\"";
    } else if (G_VALUE_HOLDS_FLOAT(&value) || G_VALUE_HOLDS_DOUBLE(&value)) {
        g_value_init(&number, G_TYPE_DOUBLE);
        g_value_transform(&value, &number);
        gchar digits[G_ASCII_DTOSTR_BUF_SIZE];
        text = g_ascii_dtostr(digits, sizeof digits, g_value_get_double(&number));
    } else if (g_value_type_transformable(pspec->value_type, G_TYPE_LONG)) {
        g_value_init(&number, G_TYPE_LONG);
        g_value_transform(&value, &number);
        text = std::to_string(g_value_get_long(&number));
    }
    if (G_IS_VALUE(&number)) g_value_unset(&number);
    g_value_unset(&value);
    return text;
}

// GTK's own style, as it draws without a theme.
const GtkStyle& toolkitStyle() {
    static const owned::Object<GtkStyle> plain(gtk_style_new());
    return *plain;
}

std::string rcColour(const GdkColor& colour) {
    return "\"" + owned::Take(gdk_color_to_string(&colour)) + "\"";
}

const char* const stateNames[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED", "INSENSITIVE"};

// A style's colours of one state as a gtkrc sets them, taken from the
// colours of another.
std::string colourLines(const GtkStyle& style, GtkStateType state, GtkStateType from) {
    const std::pair<const char*, const GdkColor*> colours[] = {
        {"fg", style.fg}, {"bg", style.bg}, {"text", style.text}, {"base", style.base}};
    std::string lines;
    for (const auto& [name, colour] : colours)
        lines += std::string(" ") + name + "[" + stateNames[state] + "] = " +
                 rcColour(colour[from]) + "\n";
    return lines;
}

// GTK's defaults for the style properties of the widgets that the controls
// and their drop-down lists are made of, as a gtkrc sets them. A widget takes
// a style property under the name of its own class first, then of each class
// it derives from: each name is given the default.
std::string propertyLines(const GtkStyle& plain) {
    // Where GTK's default is no value, its widgets fall back on their own:
    // a list paints its rows in its base colour.
    const std::map<std::string, std::string> builtIn = {
        {"GtkButton::default-border", "{1, 1, 1, 1}"},
        {"GtkButton::default-outside-border", "{0, 0, 0, 0}"},
        {"GtkButton::inner-border", "{1, 1, 1, 1}"},
        {"GtkEntry::inner-border", "{2, 2, 2, 2}"},
        {"GtkTreeView::even-row-color", rcColour(plain.base[GTK_STATE_NORMAL])},
    };
    std::map<std::string, std::string> properties;
    for (GType type :
         {GTK_TYPE_ALIGNMENT, GTK_TYPE_ARROW, GTK_TYPE_TOGGLE_BUTTON, GTK_TYPE_CELL_VIEW,
          GTK_TYPE_COMBO_BOX_ENTRY, GTK_TYPE_ENTRY, GTK_TYPE_EVENT_BOX, GTK_TYPE_FIXED,
          GTK_TYPE_HBOX, GTK_TYPE_HSCALE, GTK_TYPE_HSCROLLBAR, GTK_TYPE_LABEL, GTK_TYPE_MENU,
          GTK_TYPE_MENU_ITEM, GTK_TYPE_SCROLLED_WINDOW, GTK_TYPE_TREE_VIEW, GTK_TYPE_VSCROLLBAR,
          GTK_TYPE_VSEPARATOR, GTK_TYPE_WINDOW}) {
        auto* widgetClass = static_cast<GtkWidgetClass*>(g_type_class_ref(type));
        guint count = 0;
        GParamSpec** pspecs = gtk_widget_class_list_style_properties(widgetClass, &count);
        for (GParamSpec* pspec : std::span(pspecs, count)) {
            std::string value = rcDefault(pspec);
            const auto fallback =
                builtIn.find(std::string(g_type_name(pspec->owner_type)) + "::" + pspec->name);
            if (value.empty() && fallback != builtIn.end()) value = fallback->second;
            if (value.empty()) continue;
            for (GType t = type; g_type_is_a(t, pspec->owner_type); t = g_type_parent(t))
                properties[std::string(g_type_name(t)) + "::" + pspec->name] = value;
        }
        g_free(pspecs);
        g_type_class_unref(widgetClass);
    }
    std::string lines;
    for (const auto& [name, value] : properties) lines += " " + name + " = " + value + "\n";
    return lines;
}

// The look that GTK gives a widget when no theme is named: its own drawing,
// colours, thicknesses and style properties. The game's controls and the
// lists that its drop-down boxes open keep it under every theme, above the
// theme's priority; the colours the layouts give are set on each widget,
// which comes above all rc styles.
std::string toolkitLook() {
    const GtkStyle& plain = toolkitStyle();
    std::string rc = "style \"lcl-toolkit-look\" {\n engine \"\" {}\n";
    for (int s = GTK_STATE_NORMAL; s <= GTK_STATE_INSENSITIVE; ++s) {
        rc += colourLines(plain, GtkStateType(s), GtkStateType(s));
        rc += std::string(" bg_pixmap[") + stateNames[s] + "] = \"<none>\"\n";
    }
    rc += " xthickness = " + std::to_string(plain.xthickness) + "\n";
    rc += " ythickness = " + std::to_string(plain.ythickness) + "\n";
    rc += propertyLines(plain) + "}\n";
    // GTK marks the menu item under the pointer in its colours of a selection.
    rc += "style \"lcl-toolkit-menu-item\" = \"lcl-toolkit-look\" {\n engine \"\" {}\n" +
          colourLines(plain, GTK_STATE_PRELIGHT, GTK_STATE_SELECTED) + "}\n";
    return rc + R"(
        widget "*.lcl-client*" style : highest "lcl-toolkit-look"
        widget "gtk-combobox-popup-window*" style : highest "lcl-toolkit-look"
        widget "*.gtk-combobox-popup-menu" style : highest "lcl-toolkit-look"
        widget "*.gtk-combobox-popup-menu.*" style : highest "lcl-toolkit-menu-item"
    )";
}

// What the layouts' sizes do not allow for in GTK's look: a pixel of padding
// inside a button's focus line, which cuts the captions fitted to their
// buttons, and a pixel more around the menu bar's items than its 25 pixels
// hold. And the popup of the editable combo boxes as a list rather than a
// menu: a menu makes a widget of each item and rebuilds itself at each item
// added. Parsed after the toolkit's look, at its priority, and named after
// the classes of the widgets they are for, they come before it.
void useLayoutStyles() {
    static const bool parsed = [] {
        gtk_rc_parse_string((toolkitLook() + R"(
            style "lcl-push-button" { GtkButton::inner-border = {0, 0, 0, 0} }
            widget "*.lcl-push-button" style : highest "lcl-push-button"
            style "lcl-menu-bar" { GtkMenuBar::internal-padding = 0 }
            widget "*.lcl-menu-bar" style : highest "lcl-menu-bar"
            style "lcl-list-popup" { GtkComboBoxEntry::appears-as-list = 1 }
            widget "*lcl-list-popup" style : highest "lcl-list-popup"
        )").c_str());
        return true;
    }();
    (void)parsed;
}

// A list paints its rows in the row colour that a theme gives, if any,
// rather than in its base colour: its own colour is given to its rows too,
// by a style named after the colour.
void rowGround(GtkWidget* view, TColor color) {
    if (color == clDefault) {
        gtk_widget_set_name(view, nullptr);
        return;
    }
    const std::string name = owned::Take(g_strdup_printf("lcl-rows-%06X", unsigned(color)));
    static std::set<TColor> parsed;
    if (parsed.insert(color).second) {
        const std::string rc = "style \"" + name + "\" { GtkTreeView::even-row-color = " +
                               rcColour(ToGdkColor(color)) + " }\nwidget \"*." + name +
                               "\" style : highest \"" + name + "\"\n";
        gtk_rc_parse_string(rc.c_str());
    }
    gtk_widget_set_name(view, name.c_str());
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
    if (GTK_IS_TREE_VIEW(widget)) rowGround(widget, color);
}

void Face(GtkWidget* button, TColor color) {
    GdkColor c;
    const GdkColor* face = given(color, c);
    for (GtkStateType s :
         {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE, GTK_STATE_INSENSITIVE})
        gtk_widget_modify_bg(button, s, face);
}

void ClientArea(GtkWidget* client) {
    useLayoutStyles();
    gtk_widget_set_name(client, "lcl-client");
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
        // The text cursor in the text's colour, as GTK draws it, not in a
        // colour of the theme's.
        gtk_widget_modify_cursor(widget, colour ? colour : &toolkitStyle().text[GTK_STATE_NORMAL],
                                 nullptr);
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
