#pragma once
// Owners of what GLib, GTK, Pango and cairo hand over: each frees its object
// when it goes, so that no path out of a function forgets to.
#include <memory>
#include <string>

#include <gtk/gtk.h>

#include "lcl/Handles.h"

namespace lcl::owned {

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* p) const { Free(p); }
};

template <class T, auto Free>
using Owner = std::unique_ptr<T, Freer<Free>>;

using FontDescription = Owner<PangoFontDescription, pango_font_description_free>;
using List = Owner<GList, g_list_free>;
using Strings = Owner<gchar*, g_strfreev>;
using KeyFile = Owner<GKeyFile, g_key_file_free>;
using Bytes = Owner<GBytes, g_bytes_unref>;
using Cairo = Owner<cairo_t, cairo_destroy>;

// A widget to be held as an owned::Widget, taken from its floating reference.
inline Widget Sink(GtkWidget* floating) { return Widget(GTK_WIDGET(g_object_ref_sink(floating))); }

// A string that GLib gives away, copied and freed at once; null gives "".
inline std::string Take(gchar* text) {
    std::string copy(text ? text : "");
    g_free(text);
    return copy;
}

// Where a GLib call reports its failure; freed with the holder.
class Error {
public:
    Error() = default;
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    ~Error() {
        if (error_) g_error_free(error_);
    }
    GError** Out() { return &error_; }
    std::string Message() const { return error_ ? error_->message : "unknown error"; }

private:
    GError* error_ = nullptr;
};

}  // namespace lcl::owned
