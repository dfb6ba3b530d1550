/*
 * Maps controls onto GTK widgets. TControl keeps bounds, visibility, colour and font, and reports
 * each change through virtual hooks. TWinControl owns the widgets made by Build and places
 * windowed children in its client container. It keeps their stacking and the keyboard focus chain
 * in creation and tab order, and paints the graphic children itself when the client is exposed.
 * SetParent keeps both ends of the parent link, through insertControl and removeControl. Key
 * presses on the focus widget go through filterKey to OnKeyPress, which may drop or replace them.
 */
#include "lcl/Control.h"

#include <algorithm>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include "lcl/private/Owners.h"
#include "lcl/private/Signals.h"
#include "lcl/private/Style.h"

namespace lcl {

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // While loading, a font change only sets fontPending_, so the many parts set from a layout
    // reach the widget once, in Loaded.
    font_.OnChange([this] {
        if (Loading()) fontPending_ = true;
        else FontChanged();
    });
}

TControl::~TControl() { SetParent(nullptr); }

void TControl::SetParent(TWinControl* parent) {
    // Placing a control in the parent it already has returns here, so it never enters controls_
    // twice.
    if (parent == parent_) return;
    if (parent_) parent_->removeControl(this);
    parent_ = parent;
    if (parent_) {
        // The parent's font is copied before the child is inserted, so the AlignControls that
        // insertControl runs sees the child with that font.
        if (parentFont_) font_.Assign(parent_->Font());
        parent_->insertControl(this);
    }
    ParentChanged();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_ && parent_) font_.Assign(parent_->Font());
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    if (parent_) parent_->updateFocusChain();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Settling first makes width_ and height_ hold the measured size, so the comparison below is
    // against real values.
    SettleSize();
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
    if (!parent_) return;
    parent_->AlignControls();
    // A windowed control shown or hidden changes which earlier siblings it covers, so the focus
    // chain is built again.
    if (IsWindowed()) parent_->updateFocusChain();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

namespace {

// Edges that only touch do not overlap: a at left 0, width 10, and b at left 10 give 10 < 10,
// which is false.
bool overlap(const TControl& a, const TControl& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

}  // namespace

bool TControl::Covered() const {
    if (!parent_) return false;
    const std::vector<TControl*>& siblings = parent_->controls_;
    // Only siblings after this one in controls_ count, as they stack above it; a control missing
    // from the list finds none.
    auto later = std::find(siblings.begin(), siblings.end(), this);
    if (later != siblings.end()) ++later;
    return std::any_of(later, siblings.end(), [this](const TControl* c) {
        return c->IsWindowed() && c->Visible() && overlap(*this, *c);
    });
}

void TControl::Invalidate() const {
    if (!parent_ || !parent_->ClientWidget() || !gtk_widget_is_drawable(parent_->ClientWidget()))
        return;
    // Negative sizes are drawn as an empty area.
    gtk_widget_queue_draw_area(parent_->ClientWidget(), parent_->ClientOffsetX() + left_,
                               parent_->ClientOffsetY() + top_, std::max(Width(), 0),
                               std::max(Height(), 0));
}

// The font reaches the widget once, whole, instead of at each of its parts.
void TControl::Loaded() {
    // The base clears loading_ first, so the FontChanged below goes through to the widget instead
    // of being put off again.
    TComponent::Loaded();
    if (fontPending_) {
        fontPending_ = false;
        FontChanged();
    }
}

// ---- TGraphicControl ----

void TGraphicControl::BoundsChanged() {
    // The whole client is redrawn, so both the old place and the new one are painted again.
    if (Parent() && Parent()->ClientWidget()) gtk_widget_queue_draw(Parent()->ClientWidget());
}

// ---- TWinControl ----

struct TWinControl::Callbacks {
    static gboolean onExpose(GtkWidget* widget, GdkEventExpose* event, TWinControl* self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, TWinControl* self);
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, TWinControl* self);
    // A key press handed to OnKeyPress: false when the key is to be dropped,
    // with a replacement character inserted when the handler gave one.
    static bool filterKey(TWinControl* self, GdkEventKey* event);
};

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner), signals_(std::make_unique<SignalConnections>()) {}

TWinControl::~TWinControl() {
    // Children lose their parent link first, so their own SetParent(nullptr) later does not reach
    // into this destroyed parent; their owner still destroys them.
    for (TControl* c : controls_) c->parent_ = nullptr;
    controls_.clear();
    releaseWidgets();
    SetParent(nullptr);
}

// The subclasses have dropped their own handlers by now; these go before
// the widgets, so that nothing of this control runs while GTK takes them down.
void TWinControl::releaseWidgets() {
    signals_->Clear();
    if (!handle_) return;
    // The mark is taken off before the widget is let go, so OfWidget can no longer reach this
    // control through it.
    g_object_set_data(G_OBJECT(handle_.get()), "lcl-control", nullptr);
    handle_.reset();
    focus_ = client_ = nullptr;
}

void TWinControl::Build(GtkWidget* handle, GtkWidget* focus, GtkWidget* client) {
    releaseWidgets();
    handle_ = owned::Sink(handle);
    focus_ = focus;
    client_ = client;
    g_object_set_data(G_OBJECT(handle), "lcl-control", this);
    if (focus_) {
        signals_->Connect(focus_, "key-press-event", G_CALLBACK(Callbacks::onKeyPress), this);
        signals_->Connect(focus_, "button-press-event", G_CALLBACK(Callbacks::onButtonPress), this);
    }
    if (client_) {
        // Giving the client its own window is what lets onExpose tell the client's events from
        // those of child windows.
        gtk_fixed_set_has_window(GTK_FIXED(client_), TRUE);
        signals_->Connect(client_, "expose-event", G_CALLBACK(Callbacks::onExpose), this);
    }
    // GDK raises a window each time it is mapped: a control shown again, or
    // placed in a new parent, would come out above its later siblings.
    signals_->Connect(handle, "map", G_CALLBACK(+[](GtkWidget*, TWinControl* self) {
                          if (self->Parent()) self->Parent()->restack();
                      }),
                      this, G_CONNECT_AFTER);
}

bool TWinControl::Focused() const { return focus_ && gtk_widget_has_focus(focus_); }

void TWinControl::SetFocus() {
    if (focus_) gtk_widget_grab_focus(focus_);
}

void TWinControl::RestoreFocus() {
    if (!focus_ || !GTK_IS_EDITABLE(focus_)) return SetFocus();
    GtkEditable* editable = GTK_EDITABLE(focus_);
    gint start = 0, end = 0;
    gtk_editable_get_selection_bounds(editable, &start, &end);
    const gint caret = gtk_editable_get_position(editable);
    gtk_widget_grab_focus(focus_);
    // The selection is set with its far end first, so the caret returns where it was: bounds 2 to
    // 5 with the caret at 2 select from 5 to 2.
    gtk_editable_select_region(editable, caret == start ? end : start, caret);
}

bool TWinControl::CanFocus() const {
    // Walks up from this control through every parent.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled() || c->Covered()) return false;
    return focus_ != nullptr;
}

void TWinControl::insertControl(TControl* control) {
    controls_.push_back(control);
    // Only windowed children get a widget placed here; graphic ones are painted by onExpose.
    if (auto* win = dynamic_cast<TWinControl*>(control); win && client_) {
        // Put at the origin first; placeChild then moves it to its offset bounds.
        gtk_fixed_put(GTK_FIXED(client_), win->Handle(), 0, 0);
        placeChild(win);
        if (win->Visible()) gtk_widget_show(win->Handle());
        updateFocusChain();
    }
    AlignControls();
}

void TWinControl::removeControl(TControl* control) {
    std::erase(controls_, control);
    if (auto* win = dynamic_cast<TWinControl*>(control); win && client_) {
        // The widget of a control being destroyed leaves as it goes.
        if (win->handle_) gtk_container_remove(GTK_CONTAINER(client_), win->Handle());
        updateFocusChain();
    } else if (client_)
        gtk_widget_queue_draw(client_);
    AlignControls();
}

void TWinControl::placeChild(TControl* control) {
    auto* win = dynamic_cast<TWinControl*>(control);
    if (!win || !client_ || !win->handle_) return;
    gtk_fixed_move(GTK_FIXED(client_), win->Handle(), ClientOffsetX() + win->Left(),
                   ClientOffsetY() + win->Top());
    // Sizes below one pixel are requested as one.
    gtk_widget_set_size_request(win->Handle(), std::max(win->Width(), 1),
                                std::max(win->Height(), 1));
}

// Windowed children stack in creation order, each later one on top.
void TWinControl::restack() {
    // Raising in creation order leaves the last created on top; unrealized widgets have no window
    // to raise.
    for (TControl* c : controls_)
        if (auto* win = dynamic_cast<TWinControl*>(c); win && gtk_widget_get_realized(win->Handle()))
            gdk_window_raise(win->Handle()->window);
}

// The keyboard goes through the children in their tab order; those without
// one follow in creation order. A child that a later one covers is passed
// over, as the pointer passes over it.
void TWinControl::updateFocusChain() {
    if (!client_) return;
    std::vector<TWinControl*> chain;
    for (TControl* c : controls_)
        if (auto* win = dynamic_cast<TWinControl*>(c); win && !win->Covered())
            chain.push_back(win);
    std::stable_sort(chain.begin(), chain.end(), [](TWinControl* a, TWinControl* b) {
        // The unsigned cast makes -1 the largest value, so controls without a tab order come last.
        // With tab orders 1, -1, 0, the chain runs 0, 1, -1, and the stable sort keeps creation
        // order among equal values.
        return unsigned(a->TabOrder()) < unsigned(b->TabOrder());
    });
    GList* widgets = nullptr;
    for (TWinControl* win : chain) widgets = g_list_append(widgets, win->Handle());
    owned::List chainList(widgets);
    gtk_container_set_focus_chain(GTK_CONTAINER(client_), chainList.get());
}

void TWinControl::BoundsChanged() {
    if (Parent()) {
        // A move changes what this control covers, and so the focus chain.
        Parent()->placeChild(this);
        Parent()->updateFocusChain();
    }
    AlignControls();
}

void TWinControl::VisibleChanged() {
    if (!handle_) return;
    if (Visible()) gtk_widget_show(Handle());
    else gtk_widget_hide(Handle());
}

void TWinControl::EnabledChanged() {
    if (handle_) gtk_widget_set_sensitive(Handle(), Enabled());
}

void TWinControl::ColorChanged() {
    if (client_) style::Ground(client_, Color());
}

gboolean TWinControl::Callbacks::onExpose(GtkWidget* widget, GdkEventExpose* event,
                                          TWinControl* self) {
    // Only the client's own window is painted here; events for child windows are passed over.
    if (event->window != widget->window) return FALSE;
    owned::Cairo owner(gdk_cairo_create(event->window));
    cairo_t* cr = owner.get();
    gdk_cairo_region(cr, event->region);
    cairo_clip(cr);
    // The surface is painted first, then each shown graphic child with a positive size, in
    // creation order. Each child is translated to its own origin and clipped to its bounds, as
    // Paint expects.
    RunHandler([&] {
        self->PaintSurface(cr);
        for (TControl* c : self->controls_) {
            auto* painted = dynamic_cast<TGraphicControl*>(c);
            if (!painted || !painted->Visible() || painted->Width() <= 0 || painted->Height() <= 0)
                continue;
            cairo_save(cr);
            cairo_translate(cr, self->ClientOffsetX() + painted->Left(),
                            self->ClientOffsetY() + painted->Top());
            cairo_rectangle(cr, 0, 0, painted->Width(), painted->Height());
            cairo_clip(cr);
            painted->Paint(cr);
            cairo_restore(cr);
        }
    });
    // FALSE lets GTK go on and draw the windowed children over this painting.
    return FALSE;
}

TWinControl* TWinControl::OfWidget(GtkWidget* widget) {
    // Climbs from the given widget until one carries the mark that Build sets.
    for (; widget; widget = gtk_widget_get_parent(widget))
        if (void* control = g_object_get_data(G_OBJECT(widget), "lcl-control"))
            return static_cast<TWinControl*>(control);
    return nullptr;
}

gboolean TWinControl::Callbacks::onKeyPress(GtkWidget*, GdkEventKey* event, TWinControl* self) {
    // filterKey's false means drop the key, and a TRUE return from the signal is what stops it.
    return !filterKey(self, event);
}

gboolean TWinControl::Callbacks::onButtonPress(GtkWidget*, GdkEventButton* event,
                                               TWinControl* self) {
    // GDK sends the double press after the second press of a pair; FALSE still lets the widget
    // handle it.
    if (event->type == GDK_2BUTTON_PRESS && event->button == 1) self->Fire(self->OnDblClick);
    return FALSE;
}

bool TWinControl::Callbacks::filterKey(TWinControl* self, GdkEventKey* event) {
    // Without a handler, or with Ctrl or Alt held, the key goes on untouched.
    if (!self->OnKeyPress || (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) return true;
    char key;
    switch (event->keyval) {
        case GDK_BackSpace: key = keyBackspace; break;
        case GDK_Return:
        case GDK_KP_Enter:
        case GDK_ISO_Enter: key = keyReturn; break;
        case GDK_Escape: key = keyEscape; break;
        default: {
            gunichar uc = gdk_keyval_to_unicode(event->keyval);
            if (uc == 0) return true;  // no character: arrows, Delete, Tab...
            char utf8[6];
            g_unichar_to_utf8(uc, utf8);
            key = utf8[0];
        }
    }
    const char typed = key;
    // The handler may free this control, and with it the key's destination.
    const std::weak_ptr<void> alive = self->Alive();
    const TKeyPressEvent handler = self->OnKeyPress;
    RunHandler([&] { handler(self, key); });
    // The handler destroyed the control, so the key is dropped without touching self.
    if (alive.expired()) return false;
    // An unchanged key goes on to the widget as usual.
    if (key == typed) return true;
    // A replacement character takes the place of the selection at the caret; a key set to 0 skips
    // this and is dropped by the false below.
    if (key != 0 && GTK_IS_EDITABLE(self->focus_)) {
        GtkEditable* editable = GTK_EDITABLE(self->focus_);
        gtk_editable_delete_selection(editable);
        gint pos = gtk_editable_get_position(editable);
        gtk_editable_insert_text(editable, &key, 1, &pos);
        // Moves the caret past the inserted character.
        gtk_editable_set_position(editable, pos);
    }
    return false;
}

}  // namespace lcl
