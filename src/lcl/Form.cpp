/*
 * Builds a top-level GTK window around a vertical box whose lower, expanding part is a
 * fixed-position client area for child controls; a menu bar, when set, goes above it. Window
 * signals feed back into the form. The close request runs Close, focus moves track the active
 * control and raise exit events, and a left-button release on the client area fires OnClick.
 * Create fills the form from its layout and only then runs OnCreate. The first showing places the
 * window, centred or at Left and Top.
 */
#include "lcl/Form.h"

#include <gtk/gtk.h>

#include "lcl/Application.h"
#include "lcl/Guard.h"
#include "lcl/LayoutLoader.h"
#include "lcl/Menus.h"
#include "lcl/private/Signals.h"
#include "lcl/private/Style.h"

namespace lcl {

// Static functions, so they can be GTK signal callbacks; each receives the form as the signal's
// user data.
struct TForm::Callbacks {
    static void onSetFocus(GtkWindow*, GtkWidget* widget, TForm* self);
    static gboolean onDelete(GtkWidget*, GdkEvent*, TForm* self);
    static gboolean onClientRelease(GtkWidget*, GdkEventButton* event, TForm* self);
};

TForm::TForm(TComponent* owner)
    : TWinControl(owner), signals_(std::make_unique<SignalConnections>()) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    box_ = gtk_vbox_new(FALSE, 0);
    GtkWidget* client = gtk_fixed_new();
    style::ClientArea(client);
    gtk_widget_add_events(client, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    gtk_box_pack_end(GTK_BOX(box_), client, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), box_);
    gtk_widget_show_all(box_);
    Build(window, nullptr, client);
    // The window starts hidden; it appears only when Visible is set, and that first showing
    // decides its position.
    SetVisible(false);
    signals_->Connect(window, "delete-event", G_CALLBACK(Callbacks::onDelete), this);
    // Connected to run after GTK's own handler for the signal.
    signals_->Connect(window, "set-focus", G_CALLBACK(Callbacks::onSetFocus), this,
                      G_CONNECT_AFTER);
    signals_->Connect(client, "button-release-event", G_CALLBACK(Callbacks::onClientRelease),
                      this);
}

// The components go while the window that holds their widgets still stands.
TForm::~TForm() {
    Application->FormDestroyed(this);
    DestroyComponents();
}

// No handlers by default, so a layout that names any handler fails with "unknown handler".
std::map<std::string, THandler> TForm::Handlers() { return {}; }

// The default binds nothing, so any component group in a layout fails to load.
bool TForm::BindField(const std::string&, TComponent*) { return false; }

void TForm::Create() {
    // A layout error throws out of LoadLayout, and OnCreate then never runs.
    LoadLayout(*this);
    Fire(OnCreate);
}

GtkWindow* TForm::Window() const { return GTK_WINDOW(Handle()); }

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    gtk_window_set_title(Window(), DisplayTitle(caption).c_str());
}

void TForm::SetBorderStyle(TBorderStyle style) {
    gtk_window_set_decorated(Window(), style != TBorderStyle::bsNone);
}

void TForm::SetMenu(TMainMenu* menu) {
    // Packed at the start of the box, above the client area packed at its end.
    gtk_box_pack_start(GTK_BOX(box_), menu->Bar(), FALSE, FALSE, 0);
    gtk_widget_show(menu->Bar());
}

void TForm::BoundsChanged() {
    // A width or height of 0 or less leaves the window's size alone; 400 by 0 is skipped, but the
    // controls are still aligned.
    if (Width() > 0 && Height() > 0) {
        gtk_widget_set_size_request(Handle(), Width(), Height());
        gtk_window_resize(Window(), Width(), Height());
    }
    AlignControls();
}

void TForm::VisibleChanged() {
    if (Visible()) {
        // Only the first showing places the window; later showings leave it where it is.
        if (!shownOnce_) {
            if (screenCenter_) gtk_window_set_position(Window(), GTK_WIN_POS_CENTER);
            else gtk_window_move(Window(), Left(), Top());
        }
        shownOnce_ = true;
        gtk_widget_show(Handle());
    } else {
        gtk_widget_hide(Handle());
    }
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caFree;
    bool handled = false;
    // The handler may free the form: the copied handler and the weak pointer let Close run it and
    // then touch nothing more.
    const std::weak_ptr<void> alive = Alive();
    const TCloseEvent handler = OnClose;
    RunHandler([&] {
        if (handler) handler(this, action);
        handled = true;
    });
    // handled stays false when the handler threw, since RunHandler catches and shows the error.
    // Any action but caNone ends the application for the main form and hides any other form.
    if (alive.expired() || !handled || action == TCloseAction::caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    else Hide();
}

void TForm::focusEntered(TWinControl* control) {
    TWinControl* previous = ActiveControl();
    active_ = control;
    // Held weakly, so a control destroyed afterwards reads as no active control.
    activeAlive_ = control->Alive();
    // An exit is raised only when a different control takes the focus; focusing the same control
    // again raises none.
    if (previous && previous != control) previous->DoExit();
}

// Focus moves inside the window; a window that is merely deactivated (a box
// opens over it) keeps its focus widget and raises no exit.
void TForm::Callbacks::onSetFocus(GtkWindow*, GtkWidget* widget, TForm* self) {
    // Widgets that belong to no control, and the form's own window, are ignored.
    if (TWinControl* control = TWinControl::OfWidget(widget); control && control != self)
        self->focusEntered(control);
}

gboolean TForm::Callbacks::onDelete(GtkWidget*, GdkEvent*, TForm* self) {
    self->Close();
    // TRUE stops GTK's default handling, so the window is never destroyed by the request itself;
    // only Close's outcome acts.
    return TRUE;
}

gboolean TForm::Callbacks::onClientRelease(GtkWidget* widget, GdkEventButton* event,
                                           TForm* self) {
    // Only releases on the client area's own GDK window count, not those from child widgets'
    // windows. Button 1 is the left button. FALSE lets the event go on.
    if (event->window == widget->window && event->button == 1) self->Fire(self->OnClick);
    return FALSE;
}

}  // namespace lcl
