#include "lcl/ListBox.h"

#include "lcl/private/Style.h"

namespace lcl {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    GtkWidget* box = gtk_event_box_new();
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    GtkWidget* view = gtk_tree_view_new_with_model(lines_.Model());
    view_ = GTK_TREE_VIEW(view);
    gtk_tree_view_set_headers_visible(view_, FALSE);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_tree_view_insert_column_with_attributes(view_, -1, "", text, "text", 0, nullptr);
    fit_ = std::make_unique<ColumnFit>(view_, gtk_tree_view_get_column(view_, 0), text, lines_);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_container_add(GTK_CONTAINER(box), scroll);
    gtk_widget_show_all(scroll);
    Build(box, view, nullptr);
}

// The view lets the list go while it changes: it takes the new one whole.
void TListBox::SetItems(rtl::TextLines items) {
    gtk_tree_view_set_model(view_, nullptr);
    lines_.Replace(std::move(items));
    gtk_tree_view_set_model(view_, lines_.Model());
    fit_->LinesReplaced();
}

void TListBox::ColorChanged() { style::TextGround(GTK_WIDGET(view_), Color()); }

void TListBox::FontChanged() { style::Text(GTK_WIDGET(view_), Font(), true); }

}  // namespace lcl
