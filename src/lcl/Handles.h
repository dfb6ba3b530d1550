#pragma once
// The GTK, GDK, Pango and cairo objects that the widget layer's classes
// name, declared without those libraries' headers, and the owners of the
// ones the classes hold. Only the layer's own files see the libraries.
#include <memory>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GtkButton GtkButton;
typedef struct _GtkEntry GtkEntry;
typedef struct _GtkRange GtkRange;
typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace lcl::owned {

// A reference held on a GObject, let go with the owner.
struct ObjectRelease {
    void operator()(void* object) const;
};
template <class T>
using Object = std::unique_ptr<T, ObjectRelease>;

// A widget this side keeps for itself: taken from its floating reference,
// destroyed and let go when the owner goes (see ReleaseWidget).
struct WidgetRelease {
    void operator()(GtkWidget* widget) const;
};
using Widget = std::unique_ptr<GtkWidget, WidgetRelease>;

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const;
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

}  // namespace lcl::owned
