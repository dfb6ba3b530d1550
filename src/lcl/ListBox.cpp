#include "lcl/ListBox.h"

#include <gtk/gtk.h>

#include <utility>

#include "lcl/private/LinesView.h"
#include "lcl/private/Style.h"

namespace lcl {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    GtkWidget* box = gtk_event_box_new();
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    view_ = NewLinesView();
    ShowLines(view_, &lines_);
    gtk_container_add(GTK_CONTAINER(scroll), view_);
    gtk_container_add(GTK_CONTAINER(box), scroll);
    gtk_widget_show_all(scroll);
    Build(box, view_, nullptr);
}

// The view lets the lines go before they do.
TListBox::~TListBox() { ShowLines(view_, nullptr); }

// The old lines leave with `items`: a string moved into keeps its buffer.
void TListBox::SetItems(rtl::TextLines items) {
    std::swap(lines_, items);
    ShowLines(view_, &lines_);
}

void TListBox::ColorChanged() { style::TextGround(view_, Color()); }

void TListBox::FontChanged() { style::Text(view_, Font(), true); }

}  // namespace lcl
