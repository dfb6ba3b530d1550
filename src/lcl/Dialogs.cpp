#include "lcl/Dialogs.h"

#include <gtk/gtk.h>

#include "lcl/Application.h"
#include "lcl/Text.h"

namespace lcl {

namespace {

MessageSink& messageSink() {
    static MessageSink sink;
    return sink;
}

MessageSink& errorSink() {
    static MessageSink sink;
    return sink;
}

// A modal box centred on the screen, titled with the program's name.
GtkWidget* newBox(GtkMessageType type, GtkButtonsType buttons, const std::string& text) {
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, buttons, "%s",
                                            DisplayText(CrToLf(text)).c_str());
    gtk_window_set_title(GTK_WINDOW(box), Application->Title().c_str());
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    return box;
}

// Returns the box's response and destroys it.
int run(GtkWidget* box) {
    const int response = gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    return response;
}

}  // namespace

void SetMessageSink(MessageSink sink) { messageSink() = std::move(sink); }
void SetErrorSink(MessageSink sink) { errorSink() = std::move(sink); }

void ShowMessage(const std::string& text) {
    if (messageSink()) {
        messageSink()(text);
        return;
    }
    run(newBox(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, text));
}

void ShowException(const std::string& message) {
    if (errorSink()) {
        errorSink()(message);
        return;
    }
    // Going on is the answer that keys give: OK is the default and holds
    // the focus, and Escape or closing the box goes on too. Only Cancel
    // itself, clicked or reached with Tab, ends the program; the message
    // takes no Tab stop, so that Tab goes from one button to the other.
    GtkWidget* box = newBox(GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, message);
    gtk_container_foreach(
        GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box))),
        [](GtkWidget* text, gpointer) {
            if (GTK_IS_LABEL(text)) gtk_label_set_selectable(GTK_LABEL(text), FALSE);
        },
        nullptr);
    gtk_dialog_add_buttons(GTK_DIALOG(box), GTK_STOCK_CANCEL, GTK_RESPONSE_CANCEL, GTK_STOCK_OK,
                           GTK_RESPONSE_OK, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK));
    if (run(box) == GTK_RESPONSE_CANCEL) Application->Terminate();
}

}  // namespace lcl
