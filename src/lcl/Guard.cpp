#include "lcl/Guard.h"

#include <exception>
#include <utility>
#include <vector>

#include "lcl/Dialogs.h"
#include "rtl/Exceptions.h"

namespace lcl {

namespace {

int handlersRunning = 0;
std::vector<GtkWidget*> released;

void destroy(GtkWidget* widget) {
    gtk_widget_destroy(widget);
    g_object_unref(widget);
}

gboolean destroyReleased(gpointer) {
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
    if (--handlersRunning == 0 && !released.empty())
        g_idle_add_full(G_PRIORITY_HIGH, destroyReleased, nullptr, nullptr);
}

void Fire(TNotifyEvent handler, TObject* sender) {
    if (handler) RunHandler([&] { handler(sender); });
}

void ReleaseWidget(GtkWidget* widget) {
    if (handlersRunning == 0) destroy(widget);
    else released.push_back(widget);
}

}  // namespace lcl
