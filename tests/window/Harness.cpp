/*
 * Drives the game window through the X display and reads the result back off the screen. Pump and
 * PumpUntil settle GTK and the X server between steps. The input helpers fake pointer and key
 * events with XTest and then pump, so each one reaches a window before the next is sent. Each
 * message-box helper leaves a GLib timeout that keeps looking for an open message dialog, and acts
 * on it from inside the box's own modal loop. GameWindow gives each test a fresh temporary folder,
 * a pinned random seed and captured message and error sinks, then plays the game through its
 * buttons, menu items and timers.
 */
#include "Harness.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "Files.h"
#include "PupilFiles.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "Startup.h"
#include "rtl/Conversions.h"
#include "rtl/Random.h"

namespace harness {

namespace {

// The X connection under GDK's default display, used by every XTest and Xlib call here.
Display* xdisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

void drain() {
    // Three rounds, because handling one round's events and redraws can queue new requests and
    // events. XSync waits until the server has handled everything flushed, then pending events are
    // dispatched and pending updates painted.
    for (int round = 0; round < 3; ++round) {
        gdk_flush();
        XSync(xdisplay(), False);
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        gdk_window_process_all_updates();
    }
}

}  // namespace

// Drains first. With ms > 0 it then iterates the main loop without blocking, sleeping 1 ms between
// turns so timers and timeouts fall due, and drains again at the end so the caller sees a settled
// screen.
void Pump(int ms) {
    drain();
    if (ms <= 0) return;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        gtk_main_iteration_do(FALSE);
        g_usleep(1000);
    }
    drain();
}

// The condition is checked before every pump, so one that already holds returns true without
// pumping. Otherwise the loop pumps 5 ms at a time until the condition holds or ten seconds have
// passed.
bool PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Pump(5);
    }
    return true;
}

bool OnScreen(GtkWidget* widget) {
    // A mapped widget can still be off screen; gdk_window_is_viewable also requires every ancestor
    // window to be mapped.
    return gtk_widget_get_mapped(widget) && gdk_window_is_viewable(widget->window);
}

// The width and height always come from the control; only the origin depends on whether the
// control has a window of its own.
GdkRectangle ScreenRect(const lcl::TControl& control) {
    GdkRectangle r{0, 0, control.Width(), control.Height()};
    if (auto* win = dynamic_cast<const lcl::TWinControl*>(&control)) {
        gdk_window_get_origin(win->Handle()->window, &r.x, &r.y);
        return r;
    }
    // A painted control: its place on its parent's surface, whose window
    // starts at the parent's client area (no painted control sits in a frame).
    gdk_window_get_origin(control.Parent()->ClientWidget()->window, &r.x, &r.y);
    r.x += control.Left();
    r.y += control.Top();
    return r;
}

void MovePointer(int x, int y) {
    // Screen -1 makes XTest use the screen the pointer is on. The pump lets enter and motion
    // events arrive before any click.
    XTestFakeMotionEvent(xdisplay(), -1, x, y, CurrentTime);
    Pump();
}

void Click(int x, int y, int clicks) {
    MovePointer(x, y);
    // Sent at once, so that the server times them as one double click
    // however long the program takes over the first.
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(xdisplay(), 1, True, CurrentTime);
        XTestFakeButtonEvent(xdisplay(), 1, False, CurrentTime);
    }
    Pump();
}

void ClickCentre(const lcl::TControl& control, int clicks) {
    GdkRectangle r = ScreenRect(control);
    Click(r.x + r.width / 2, r.y + r.height / 2, clicks);
}

// In X, buttons 4 and 5 are the wheel's up and down notches. Each notch is pumped on its own, so
// the control handles them one at a time.
void Wheel(const lcl::TControl& control, int notches) {
    GdkRectangle r = ScreenRect(control);
    MovePointer(r.x + r.width / 2, r.y + r.height / 2);
    const unsigned button = notches > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(xdisplay(), button, True, CurrentTime);
        XTestFakeButtonEvent(xdisplay(), button, False, CurrentTime);
        Pump();
    }
}

// The order matters: the toplevel must hold the X keyboard focus before the control's own focus
// means anything to typed keys. If the toplevel never gets the focus within ten seconds, the focus
// is set on the control all the same.
void Focus(lcl::TWinControl& control) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(control.Handle());
    GdkWindow* top = toplevel->window;
    gdk_window_raise(top);
    XSetInputFocus(xdisplay(), GDK_WINDOW_XID(top), RevertToParent, CurrentTime);
    // On a loaded machine the server's word that the window has the
    // keyboard may come after the first drain.
    PumpUntil([toplevel] { return gtk_window_has_toplevel_focus(GTK_WINDOW(toplevel)); });
    control.SetFocus();
    Pump();
}

namespace {

// Presses and releases the key, with Shift when the keysym needs it.
void sendKey(unsigned keysym) {
    Display* d = xdisplay();
    KeyCode code = XKeysymToKeycode(d, keysym);
    // A keysym counts as shifted when level 0 of its keycode gives another keysym and level 1
    // gives this one. For example, XK_A shares the keycode of XK_a, so Shift is held around it.
    const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(d, code, 0, 1) == keysym;
    KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    // Shift goes down before the key and comes up after it, so the key press and release both see
    // Shift held.
    if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
}

}  // namespace

void PressKey(unsigned keysym) {
    sendKey(keysym);
    Pump();
}

// Num Lock is tapped once before the digit and once after. If it starts off, the digit is sent
// with it on and it ends off again. XK_KP_0 to XK_KP_9 are consecutive keysyms, so the digit must
// lie in 0 to 9.
void PressKeypadDigit(int digit) {
    Display* d = xdisplay();
    auto tap = [d](KeyCode code) {
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
    };
    const KeyCode numLock = XKeysymToKeycode(d, XK_Num_Lock);
    tap(numLock);
    tap(XKeysymToKeycode(d, XK_KP_0 + unsigned(digit)));
    tap(numLock);
    Pump();
}

// Control is held down across PressKey, which pumps while it is down, so the application sees
// Ctrl+V. The extra 100 ms give the clipboard transfer time to complete.
void Paste() {
    Display* d = xdisplay();
    KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    XTestFakeKeyEvent(d, control, True, CurrentTime);
    PressKey(XK_v);
    XTestFakeKeyEvent(d, control, False, CurrentTime);
    Pump(100);
}

// Each byte is sent as a keysym, since printable ASCII codes equal their Latin-1 keysyms. Only
// '\b' and '\r' are mapped to named keys, so other control characters have no matching key.
void Type(const std::string& text) {
    for (unsigned char c : text) {
        if (c == '\b') PressKey(XK_BackSpace);
        else if (c == '\r') PressKey(XK_Return);
        else PressKey(c);
    }
}

namespace {

// Returns the first message dialog that is mapped, or null. Only the list is freed; the windows in
// it are not owned here.
GtkWidget* openBox() {
    GtkWidget* box = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w && !box; w = w->next)
        if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            box = GTK_WIDGET(w->data);
    g_list_free(windows);
    return box;
}

// What is to be done to the next message box, once it is open and ready
// says so; the events it sends reach the box through the box's own modal
// loop.
struct NextBox {
    // What to do with the box; it runs once, or never if no box opens before the deadline.
    std::function<void(GtkWidget* box)> act;
    // Empty means act as soon as a box is open.
    std::function<bool()> ready;
    // Time after which an open box is acted on whether or not ready holds, and a box that never
    // opened is given up on.
    std::chrono::steady_clock::time_point deadline;

    // Runs as a GLib timeout, and so also from inside a modal loop that dispatches timeouts. Each
    // run returns FALSE so its own source is removed. Waiting is done by adding a new 5 ms
    // timeout, which keeps the same NextBox alive. Acting, or giving up when late with no box,
    // deletes it. XFlush sends the faked events at once, before the modal loop sleeps.
    static gboolean attempt(gpointer data) {
        auto* next = static_cast<NextBox*>(data);
        const bool late = std::chrono::steady_clock::now() > next->deadline;
        GtkWidget* box = openBox();
        if (box && (late || !next->ready || next->ready())) {
            next->act(box);
            XFlush(xdisplay());
        } else if (!late) {
            g_timeout_add(5, attempt, next);
            return FALSE;
        }
        delete next;
        return FALSE;
    }
};

void withNextBox(int afterMs, std::function<void(GtkWidget* box)> act,
                 std::function<bool()> ready = {}) {
    // The deadline is afterMs plus ten seconds. For example, afterMs = 300 gives up 10.3 s after
    // the call.
    auto* next = new NextBox{std::move(act), std::move(ready),
                             std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMs) +
                                 std::chrono::seconds(10)};
    g_timeout_add(guint(afterMs), NextBox::attempt, next);
}

void giveKeyboard(GtkWidget* box) {
    // Stands in for the window manager, which would give the keyboard to a newly opened window.
    XSetInputFocus(xdisplay(), GDK_WINDOW_XID(box->window), RevertToParent, CurrentTime);
}

}  // namespace

void AnswerNextBox(int response, int afterMs, std::string* title) {
    withNextBox(afterMs, [response, title](GtkWidget* box) {
        // The title is copied before the response, since answering may destroy the box.
        if (title) *title = gtk_window_get_title(GTK_WINDOW(box));
        gtk_dialog_response(GTK_DIALOG(box), response);
    });
}

void AnswerNextBoxOnce(const std::function<bool()>& condition, int response) {
    // Starts looking at once (0 ms); the condition only decides when an open box is answered.
    withNextBox(0, [response](GtkWidget* box) { gtk_dialog_response(GTK_DIALOG(box), response); },
                condition);
}

void PressKeysInNextBox(std::vector<unsigned> keysyms, int afterMs) {
    withNextBox(afterMs, [keysyms](GtkWidget* box) {
        giveKeyboard(box);
        for (unsigned keysym : keysyms) sendKey(keysym);
    });
}

void ClickInNextBox(int response, int afterMs) {
    withNextBox(afterMs, [response](GtkWidget* box) {
        // The button's allocation is measured within the GDK window it draws into, so that
        // window's origin plus the allocation's centre gives the point on the screen.
        GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), response);
        int x = 0, y = 0;
        gdk_window_get_origin(button->window, &x, &y);
        x += button->allocation.x + button->allocation.width / 2;
        y += button->allocation.y + button->allocation.height / 2;
        XTestFakeMotionEvent(xdisplay(), -1, x, y, CurrentTime);
        XTestFakeButtonEvent(xdisplay(), 1, True, CurrentTime);
        XTestFakeButtonEvent(xdisplay(), 1, False, CurrentTime);
    });
}

void CloseNextBox(int afterMs) {
    // Sends the WM_DELETE_WINDOW client message a window manager sends when the user closes a
    // window.
    withNextBox(afterMs, [](GtkWidget* box) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = GDK_WINDOW_XID(box->window);
        event.xclient.message_type = gdk_x11_get_xatom_by_name("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(gdk_x11_get_xatom_by_name("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(xdisplay(), event.xclient.window, False, NoEventMask, &event);
    });
}

void CloseByWindowManager(lcl::TForm& form) {
    // The DELETE event is dispatched straight to GTK, without going through the X server. The
    // window is referenced because gdk_event_free drops the event's reference to it.
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(form.Handle()->window));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Pump();
}

// Pumps first so the pixel shows what is drawn now. The red byte goes to the low byte, giving the
// $BBGGRR layout of lcl::TColor.
lcl::TColor ScreenPixel(int x, int y) {
    Pump();
    GdkPixbuf* pixel = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                   gdk_colormap_get_system(), x, y, 0, 0, 1, 1);
    const guchar* p = gdk_pixbuf_get_pixels(pixel);
    lcl::TColor color = lcl::TColor(p[0]) | lcl::TColor(p[1]) << 8 | lcl::TColor(p[2]) << 16;
    g_object_unref(pixel);
    return color;
}

// An inset that leaves no width or height gives an empty map, and no screen is read.
std::map<lcl::TColor, int> ColoursOf(const lcl::TControl& control, int inset) {
    Pump();
    GdkRectangle r = ScreenRect(control);
    const int w = r.width - 2 * inset, h = r.height - 2 * inset;
    std::map<lcl::TColor, int> counts;
    if (w <= 0 || h <= 0) return counts;
    GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                   gdk_colormap_get_system(), r.x + inset,
                                                   r.y + inset, 0, 0, w, h);
    // Rows are addressed through the rowstride, because a pixbuf row may be padded beyond width *
    // 3 bytes.
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* p = pixels + y * stride + x * 3;
            ++counts[lcl::TColor(p[0]) | lcl::TColor(p[1]) << 8 | lcl::TColor(p[2]) << 16];
        }
    g_object_unref(shot);
    return counts;
}

// When two colours cover the same number of pixels, max_element keeps the first, which in the
// map's order is the lower colour value. A control with nothing left after the inset gives
// clDefault.
lcl::TColor MainColour(const lcl::TControl& control, int inset) {
    const std::map<lcl::TColor, int> counts = ColoursOf(control, inset);
    if (counts.empty()) return lcl::clDefault;
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

bool Shown(const lcl::TControl& control) {
    for (const lcl::TControl* c = &control; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

bool Within(const lcl::TControl* control, const lcl::TControl& container) {
    for (; control; control = control->Parent())
        if (control == &container) return true;
    return false;
}

lcl::TWinControl* FocusedControl(const lcl::TForm& form) {
    GtkWidget* widget = gtk_window_get_focus(form.Window());
    return widget ? lcl::TWinControl::OfWidget(widget) : nullptr;
}

namespace {
// Set during static initialisation, before any SetUp moves the working folder into a temporary
// one, so screenshots land where the run started.
std::filesystem::path startFolder = std::filesystem::current_path();
}

void SaveScreenshot(const lcl::TForm& form, const std::string& name) {
    Pump();
    GdkWindow* window = form.Handle()->window;
    int x = 0, y = 0, w = 0, h = 0;
    gdk_window_get_origin(window, &x, &y);
    gdk_drawable_get_size(window, &w, &h);
    GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(),
                                                   gdk_colormap_get_system(), x, y, 0, 0, w, h);
    const std::filesystem::path folder = startFolder / "window-screenshots";
    std::filesystem::create_directories(folder);
    // The current test's name prefixes the file, so screenshots from different tests do not
    // overwrite one another.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string file =
        (folder / (std::string(test->name()) + "-" + name + ".png")).string();
    gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
}

void GameWindow::SetUp() {
    // The static makes resource registration and application start-up run once per process,
    // however many tests run.
    static const bool started = [] {
        // As the program's main routine does.
        RegisterResources();
        lcl::Application->Initialize();
        return true;
    }();
    (void)started;
    char tmpl[] = "/tmp/suites-window-XXXXXX";
    // mkdtemp replaces the XXXXXX in place and makes the folder. The test works inside it, so the
    // files the game writes go there, and TearDown restores the old folder before removing it.
    folder_ = mkdtemp(tmpl);
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    // The game's state is reset and the random seed pinned before the window is created, so every
    // test starts from the same game.
    Unit1::ResetState();
    rtl::PinRandomizeSeed(1234);
    lcl::SetMessageSink([this](const std::string& m) { messages_.push_back(m); });
    lcl::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    // Under a desktop's theme (tests/with-desktop-theme), GTK follows it.
    if (const char* theme = std::getenv("DESKTOP_THEME")) {
        g_autofree gchar* inForce = nullptr;
        g_object_get(gtk_settings_get_default(), "gtk-theme-name", &inForce, nullptr);
        EXPECT_STREQ(inForce, theme);
    }
    // CreateWindow is virtual: StartUp holds the start-up pause's timer here, before the window is
    // shown.
    CreateWindow();
    Unit1::Form1->Show();
    Pump(50);
}

void GameWindow::CreateWindow() { lcl::Application->CreateForm(Unit1::Form1); }

int GameWindow::cellsMade() {
    int n = 0;
    // Counts components whose name starts with "CaEdit"; rfind from position 0 only matches at the
    // start.
    for (const lcl::TComponent* c : form().Components())
        if (c->Name().rfind("CaEdit", 0) == 0) ++n;
    return n;
}

bool GameWindow::wholeRow() {
    if (cellsMade() != Unit1::nbCases) return false;
    for (int i = 1; i <= Unit1::nbCases; ++i)
        if (!cell(i) || cell(i)->Parent() != form().Panel1) return false;
    return true;
}

void GameWindow::TearDown() {
    // The held handlers are dropped before the form that owns their timers is deleted. The working
    // folder is restored before the temporary one is removed.
    heldTicks_.clear();
    delete Unit1::Form1;
    Unit1::Form1 = nullptr;
    Pump();
    lcl::SetMessageSink(nullptr);
    lcl::SetErrorSink(nullptr);
    rtl::UnpinRandomizeSeed();
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
}

void GameWindow::choosePupil(const std::string& name) {
    lcl::TComboBox& pupils = *form().ComboBox1;
    // The same text again would be no change.
    if (pupils.Text() == name) pupils.SetText("");
    pupils.SetText(name);
    Pump();
    // lignesDe is compared with the chosen name to confirm the pupil's file was loaded.
    ASSERT_EQ(Unit1::lignesDe, name) << "the pupil's file loaded";
}

void GameWindow::choosePupil(const std::string& name, int level) {
    WriteBytes(Unit1::dossierEleves + name,
               "Ton niveau :\n" + std::to_string(level) + "\nTes résultats :\n");
    choosePupil(name);
}

void GameWindow::choosePupil(const std::string& name, int level,
                             const Unit1::Parametres& parameters) {
    WriteBytes(Unit1::dossierParam + name + ".param", pupilfiles::ParameterText(parameters));
    choosePupil(name, level);
    ASSERT_EQ(Unit1::parametres, parameters);
}

void GameWindow::play() { ClickCentre(*form().BitBtn1); }
void GameWindow::start() { ClickCentre(*form().BitBtn8); }
void GameWindow::check() { ClickCentre(*form().BitBtn6); }

void GameWindow::fillRow(bool right) {
    using Unit1::nbCases;
    // Cells in couleurDonnee are given ones and stay untouched. The others get valeurs[i - 1], and
    // with right false the last one gets one more, so 12 there becomes "13".
    for (int i = 1; i <= nbCases; ++i)
        if (cell(i)->Color() != Unit1::couleurDonnee)
            cell(i)->SetText(rtl::IntToStr(Unit1::valeurs[size_t(i - 1)] + (right || i < nbCases ? 0 : 1)));
}

void GameWindow::findRow() {
    fillRow();
    check();
}

void GameWindow::playAgain() { ClickCentre(*form().BitBtn2); }
void GameWindow::otherPupil() { ClickCentre(*form().BitBtn3); }

void GameWindow::previousLevel() {
    form().MenuItem5->Click();
    Pump();
}

void GameWindow::changePupil() {
    form().MenuItem6->Click();
    Pump();
}

void GameWindow::openParameters() {
    form().MenuItem8->Click();
    Pump();
}

void GameWindow::applyParameters() { ClickCentre(*form().BitBtn10); }
void GameWindow::dropParameters() { ClickCentre(*form().BitBtn5); }
void GameWindow::changeNothing() { ClickCentre(*form().BitBtn7); }

void GameWindow::tick(lcl::TTimer& timer) {
    const auto held = heldTicks_.find(&timer);
    // A held timer runs the handler stored by holdTicks, since its own OnTimer is now the no-op.
    // RunHandler runs it the way the game's events are run.
    const lcl::TNotifyEvent& handler = held == heldTicks_.end() ? timer.OnTimer : held->second;
    lcl::RunHandler([&] { handler(&timer); });
    Pump();
}

void GameWindow::holdTicks(lcl::TTimer& timer) {
    // std::exchange stores the timer's handler and leaves a no-op in its place. Holding the same
    // timer twice keeps the first stored handler, because emplace does not replace an existing
    // key.
    heldTicks_.emplace(&timer, std::exchange(timer.OnTimer, [](lcl::TObject*) {}));
}

void GameWindow::endPause() {
    while (form().Timer4->Enabled()) tick(*form().Timer4);
}

void GameWindow::waitForPause() {
    ASSERT_TRUE(PumpUntil([this] { return !form().Timer4->Enabled(); }));
}

void GameWindow::endGame() {
    // With temps at 99, the tick below is the clock's hundredth.
    Unit1::temps = 99;
    tick(*form().Timer2);
}

void StartUp::CreateWindow() {
    // Held here, before SetUp shows the window, so the start-up pause cannot end by itself.
    GameWindow::CreateWindow();
    holdTicks(*form().Timer4);
}

void Game::SetUp() {
    GameWindow::SetUp();
    // Ticks the held start-up pause until its timer is off, so each game test begins after it.
    endPause();
}

}  // namespace harness
