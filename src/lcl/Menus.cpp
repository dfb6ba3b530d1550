/*
 * Wraps GTK menu bars and menu items as components. Each widget is sunk into an owning pointer and
 * lives as long as its component. An item's activate signal fires OnClick. Adding an item to
 * another item makes that item's submenu on first use.
 */
#include "lcl/Menus.h"

#include <gtk/gtk.h>

#include "lcl/Guard.h"
#include "lcl/Text.h"
#include "lcl/private/Owners.h"
#include "lcl/private/Signals.h"
#include "lcl/private/Style.h"

namespace lcl {

TMainMenu::TMainMenu(TComponent* owner)
    : TComponent(owner), bar_(owned::Sink(gtk_menu_bar_new())) {
    style::MenuBar(Bar());
}

void TMainMenu::Add(TMenuItem* item) { gtk_menu_shell_append(GTK_MENU_SHELL(Bar()), item->Item()); }

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner),
      item_(owned::Sink(gtk_menu_item_new_with_label(""))),
      signals_(std::make_unique<SignalConnections>()) {
    gtk_widget_show(Item());
    // activate comes from the mouse, the keyboard or Click alike; Fire runs a copy of the handler
    // with the item as sender.
    signals_->Connect(Item(), "activate", G_CALLBACK(+[](GtkMenuItem*, TMenuItem* self) {
                          Fire(self->OnClick, self);
                      }),
                      this);
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    gtk_menu_item_set_label(GTK_MENU_ITEM(Item()), DisplayText(caption).c_str());
}

// Emits activate, so OnClick runs as it does for a user's choice.
void TMenuItem::Click() { gtk_menu_item_activate(GTK_MENU_ITEM(Item())); }

GtkWidget* TMenuItem::submenu() {
    // The submenu is made on first Add, so an item that is never given children has none.
    if (!submenu_) {
        submenu_ = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(Item()), submenu_);
    }
    return submenu_;
}

void TMenuItem::Add(TMenuItem* item) {
    gtk_menu_shell_append(GTK_MENU_SHELL(submenu()), item->Item());
}

}  // namespace lcl
