/*
 * Runs event handlers under a nesting counter, catching exceptions and showing them in the error
 * box. Widgets released while a handler runs are not destroyed at once. ReleaseWidget destroys a
 * widget immediately when no handler is running; otherwise the widget waits in a list. A
 * high-priority idle callback empties that list after the outermost handler returns.
 */
#include "lcl/Guard.h"

#include <exception>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/Dialogs.h"
#include "lcl/private/WidgetRelease.h"
#include "rtl/Exceptions.h"

namespace lcl {

namespace {

// How deeply handlers are nested; 0 outside any handler.
int handlersRunning = 0;
// Widgets awaiting destruction, each still holding the reference this side owns.
std::vector<GtkWidget*> released;

// GTK 2 keeps the grab of an open drop-down when its box is destroyed, and
// the window then takes no more input: the drop-downs inside close first.
void closeDropDowns(GtkWidget* widget) {
    if (GTK_IS_COMBO_BOX(widget)) {
        gboolean shown = FALSE;
        g_object_get(widget, "popup-shown", &shown, nullptr);
        if (shown) gtk_combo_box_popdown(GTK_COMBO_BOX(widget));
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget),
                             [](GtkWidget* child, gpointer) { closeDropDowns(child); }, nullptr);
}

void destroy(GtkWidget* widget) {
    closeDropDowns(widget);
    gtk_widget_destroy(widget);
    // Destroying breaks the widget's ties; the unref then drops the reference this side held.
    g_object_unref(widget);
}

gboolean destroyReleased(gpointer) {
    // The list is taken whole and emptied before any widget is destroyed.
    for (GtkWidget* widget : std::exchange(released, {})) destroy(widget);
    return G_SOURCE_REMOVE;
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
    ++handlersRunning;
    try {
        handler();
    } catch (const rtl::Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(e.what());
    }
    // Only the outermost handler, on its return, schedules the deferred destruction.
    if (--handlersRunning == 0 && !released.empty())
        g_idle_add_full(G_PRIORITY_HIGH, destroyReleased, nullptr, nullptr);
}

void Fire(TNotifyEvent handler, TObject* sender) {
    // handler is a by-value copy, so it outlives a change to, or the freeing of, the event it came
    // from.
    if (handler) RunHandler([&] { handler(sender); });
}

void ReleaseWidget(GtkWidget* widget) {
    if (handlersRunning == 0) destroy(widget);
    else released.push_back(widget);
}

}  // namespace lcl
