/*
 * Builds a push button inside an event box, with a label child that shows the caption's display
 * text. GTK's clicked signal, whether it comes from the user or from Click, fires OnClick.
 */
#include "lcl/Button.h"

#include <gtk/gtk.h>

#include "lcl/Text.h"
#include "lcl/private/Signals.h"
#include "lcl/private/Style.h"

namespace lcl {

TButton::TButton(TComponent* owner)
    : TWinControl(owner), signals_(std::make_unique<SignalConnections>()) {
    GtkWidget* box = gtk_event_box_new();
    GtkWidget* button = gtk_button_new();
    button_ = GTK_BUTTON(button);
    label_ = gtk_label_new("");
    gtk_container_add(GTK_CONTAINER(button), label_);
    style::PushButton(button);
    gtk_container_add(GTK_CONTAINER(box), button);
    // Showing only the button and its label leaves the visibility of the outer box to Build.
    gtk_widget_show_all(button);
    signals_->Connect(button, "clicked", G_CALLBACK(+[](GtkButton*, TButton* self) {
                          self->Fire(self->OnClick);
                      }),
                      this);
    Build(box, button, nullptr);
}

TButton::~TButton() = default;

std::string TButton::Caption() const { return caption_; }

void TButton::SetCaption(const std::string& caption) {
    // The raw caption is kept for Caption, while the label gets DisplayText's form of it.
    caption_ = caption;
    gtk_label_set_text(GTK_LABEL(label_), DisplayText(caption).c_str());
}

void TButton::Click() { gtk_button_clicked(button_); }

void TButton::ColorChanged() { style::Face(GTK_WIDGET(button_), Color()); }

void TButton::FontChanged() { style::Text(label_, Font(), false); }

}  // namespace lcl
