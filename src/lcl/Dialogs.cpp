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

// Returns the response of a modal box centred on the screen.
int runBox(GtkMessageType type, GtkButtonsType buttons, const std::string& text) {
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, buttons, "%s",
                                            DisplayText(CrToLf(text)).c_str());
    gtk_window_set_title(GTK_WINDOW(box), Application->Title().c_str());
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    int response = gtk_dialog_run(GTK_DIALOG(box));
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
    runBox(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, text);
}

void ShowException(const std::string& message) {
    if (errorSink()) {
        errorSink()(message);
        return;
    }
    if (runBox(GTK_MESSAGE_ERROR, GTK_BUTTONS_OK_CANCEL, message) == GTK_RESPONSE_CANCEL)
        Application->Terminate();
}

}  // namespace lcl
