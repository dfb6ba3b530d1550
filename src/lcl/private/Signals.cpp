/*
 * Keeps each handler id with a reference on its object, taken in Connect and dropped in Clear once
 * the handler is disconnected.
 */
#include "lcl/private/Signals.h"

namespace lcl {

void SignalConnections::Connect(gpointer instance, const char* signal, GCallback callback,
                                gpointer data, GConnectFlags flags) {
    GObject* object = G_OBJECT(g_object_ref(instance));
    connections_.push_back({object, g_signal_connect_data(object, signal, callback, data,
                                                          nullptr, flags)});
}

void SignalConnections::Clear() {
    for (const Connection& c : connections_) {
        // A destroyed object has already dropped its handlers, so only ids still connected are
        // disconnected.
        if (g_signal_handler_is_connected(c.instance, c.id))
            g_signal_handler_disconnect(c.instance, c.id);
        g_object_unref(c.instance);
    }
    connections_.clear();
}

}  // namespace lcl
