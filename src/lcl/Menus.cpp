#include "lcl/Menus.h"

#include "lcl/Guard.h"
#include "lcl/Property.h"
#include "lcl/Style.h"
#include "lcl/Text.h"

namespace lcl {

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {
    bar_ = GTK_WIDGET(g_object_ref_sink(gtk_menu_bar_new()));
    style::MenuBar(bar_);
}

TMainMenu::~TMainMenu() {
    gtk_widget_destroy(bar_);
    g_object_unref(bar_);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {
    item_ = GTK_WIDGET(g_object_ref_sink(gtk_menu_item_new_with_label("")));
    gtk_widget_show(item_);
    g_signal_connect_swapped(item_, "activate", G_CALLBACK(+[](TMenuItem* self) {
                                 if (self->OnClick) RunHandler([&] { self->OnClick(self); });
                             }),
                             this);
}

TMenuItem::~TMenuItem() {
    g_signal_handlers_disconnect_matched(item_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gtk_widget_destroy(item_);
    g_object_unref(item_);
}

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    gtk_menu_item_set_label(GTK_MENU_ITEM(item_), DisplayText(caption).c_str());
}

void TMenuItem::Click() { gtk_menu_item_activate(GTK_MENU_ITEM(item_)); }

GtkWidget* TMenuItem::submenu() {
    if (!submenu_) {
        submenu_ = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item_), submenu_);
    }
    return submenu_;
}

bool TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMainMenu*>(parent))
        gtk_menu_shell_append(GTK_MENU_SHELL(menu->Bar()), item_);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        gtk_menu_shell_append(GTK_MENU_SHELL(item->submenu()), item_);
    else
        return false;
    return true;
}

bool TMenuItem::SetProperty(const std::string& key, const std::string& value) {
    if (key == "Caption") SetCaption(value);
    else return TComponent::SetProperty(key, value);
    return true;
}

bool TMenuItem::BindEvent(const std::string& event, const THandler& handler) {
    if (event == "OnClick") return property::Bind(OnClick, handler);
    return TComponent::BindEvent(event, handler);
}

}  // namespace lcl
