#pragma once
#include <vector>

#include <glib-object.h>

namespace lcl {

// The signal handlers one object connects, each disconnected when the
// holder goes or is cleared. The holder keeps a reference on every object
// it connected to, so that disconnecting never touches a freed one: an
// object that GTK has destroyed meanwhile has already dropped its handlers.
class SignalConnections {
public:
    SignalConnections() = default;
    SignalConnections(const SignalConnections&) = delete;
    SignalConnections& operator=(const SignalConnections&) = delete;
    ~SignalConnections() { Clear(); }

    void Connect(gpointer instance, const char* signal, GCallback callback, gpointer data,
                 GConnectFlags flags = GConnectFlags(0));
    void Clear();

private:
    struct Connection {
        GObject* instance;
        gulong id;
    };
    std::vector<Connection> connections_;
};

}  // namespace lcl
