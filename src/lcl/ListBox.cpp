#include "lcl/ListBox.h"

#include "lcl/Text.h"

namespace lcl {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    GtkWidget* box = gtk_event_box_new();
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    // The view keeps the store; this control only points at it.
    const owned::Object<GtkListStore> store(gtk_list_store_new(1, G_TYPE_STRING));
    store_ = store.get();
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store_));
    view_ = GTK_TREE_VIEW(view);
    gtk_tree_view_set_headers_visible(view_, FALSE);
    gtk_tree_view_insert_column_with_attributes(view_, -1, "", gtk_cell_renderer_text_new(),
                                                "text", 0, nullptr);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_container_add(GTK_CONTAINER(box), scroll);
    gtk_widget_show_all(scroll);
    Build(box, view, nullptr);
}

void TListBox::AddItem(const std::string& item) {
    items_.push_back(item);
    GtkTreeIter iter;
    gtk_list_store_append(store_, &iter);
    gtk_list_store_set(store_, &iter, 0, DisplayText(item).c_str(), -1);
}

void TListBox::ClearItems() {
    items_.clear();
    gtk_list_store_clear(store_);
}

void TListBox::ColorChanged() { style::TextGround(GTK_WIDGET(view_), Color()); }

void TListBox::FontChanged() { style::Text(GTK_WIDGET(view_), Font(), true); }

}  // namespace lcl
