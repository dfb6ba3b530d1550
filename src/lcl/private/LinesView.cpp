/*
 * Implements the LclLinesView widget, whose instances each hold a heap State: the layout that
 * measures rows, the two scroll adjustments, the scrolled place, the cursor and the selection.
 * ShowLines resets the layout and starts an idle source that measures rows in slices of about 15
 * ms, reconfiguring the adjustments and redrawing whenever sizes change. Before drawing, expose
 * measures the rows in view and then paints only the rows that meet the exposed area. Scrolling
 * always goes through the adjustments: their value-changed handler records the new place and
 * shifts the window's contents. Keys and clicks move cursor and selection together through
 * moveCursor, which scrolls the row into view.
 */
#include "lcl/private/LinesView.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "lcl/private/LinesAccessible.h"
#include "lcl/private/LinesLayout.h"
#include "lcl/private/Signals.h"

namespace {

using lcl::LinesLayout;

// How long the rows are measured at a time before the main loop goes on,
// at the priority at which GTK's lists measure theirs: after drawing,
// before the idle handlers.
constexpr gint64 sliceMicroseconds = 15000;
constexpr int measuringPriority = GDK_PRIORITY_REDRAW + 5;
// The rows in view are measured before they are drawn, unless the view is
// this many rows beyond the last measured, which the slices come to.
constexpr std::size_t mostMeasuredAtOnce = 2000;

// Shared by every callback below; created in lcl_lines_view_init and deleted in finalize.
struct State {
    explicit State(GtkWidget* widget) : layout(widget) {}
    LinesLayout layout;
    const rtl::TextLines* lines = nullptr;
    // Each adjustment holds one reference taken in setAdjustments and dropped in destroy.
    GtkAdjustment* across = nullptr;
    GtkAdjustment* down = nullptr;
    lcl::SignalConnections scrolling;
    // The scrolled place that the window shows.
    std::int64_t shownX = 0, shownY = 0;
    // The id of the pending idle source, 0 when there is none, so keepMeasuring never adds a
    // second one.
    guint measuring = 0;
    // Empty when no row has them; ShowLines empties both.
    std::optional<std::size_t> cursor, selected;
    // Whether the focus line is drawn: as a GTK list, once the keyboard
    // has moved the cursor or brought the focus in, until a click.
    bool keyFocus = true;
    // What the rows were measured with.
    lcl::owned::FontDescription font;
    // -1 differs from any real width, so the first styleSet always measures.
    int focusLine = -1;
};

}  // namespace

// The GtkWidget must come first, since stateOf and destroy cast the widget pointer straight to
// this struct.
struct LclLinesView {
    GtkWidget widget;
    State* state;
};

// The slot that the set-scroll-adjustments signal registered in class_init runs; GtkScrolledWindow
// emits it to hand over its adjustments.
struct LclLinesViewClass {
    GtkWidgetClass parent_class;
    void (*set_scroll_adjustments)(LclLinesView* view, GtkAdjustment* across, GtkAdjustment* down);
};

G_DEFINE_TYPE(LclLinesView, lcl_lines_view, GTK_TYPE_WIDGET)

namespace {

// Unchecked cast: the widget must be an LclLinesView.
State& stateOf(GtkWidget* widget) { return *reinterpret_cast<LclLinesView*>(widget)->state; }

const lcl::RowHeights& heightsOf(GtkWidget* widget) { return stateOf(widget).layout.Heights(); }

// Row backgrounds span the column or the window, whichever is wider; a Width of 0 leaves the
// window's.
int binWidth(GtkWidget* widget) {
    return std::max(stateOf(widget).layout.Width(), widget->allocation.width);
}

// The extents as a GTK list sets them: never less than the view.
void updateAdjustments(GtkWidget* widget, std::optional<std::int64_t> down = std::nullopt) {
    State& s = stateOf(widget);
    const GtkAllocation& a = widget->allocation;
    // Example: a 400-wide window and a 1000-wide column give upper 1000, steps of 40 and 360, and
    // page 400, so the value runs from 0 to 600.
    if (s.across)
        gtk_adjustment_configure(s.across, s.across->value, 0,
                                 std::max(a.width, s.layout.Width()), a.width * 0.1, a.width * 0.9,
                                 a.width);
    // A given value replaces the current one; it keeps an anchored row in place or returns to the
    // top.
    if (s.down)
        gtk_adjustment_configure(
            s.down, down ? double(*down) : s.down->value, 0,
            std::max(double(a.height), double(s.layout.Heights().Total())), a.height * 0.1,
            a.height * 0.9, a.height);
}

// Declared ahead because keepMeasuring schedules it.
gboolean measureSome(gpointer data);

void keepMeasuring(GtkWidget* widget) {
    State& s = stateOf(widget);
    // measureSome zeroes measuring when it stops, so a later call can start it again.
    if (s.measuring || s.layout.Done()) return;
    // No destroy notify: destroy removes the source before the widget goes.
    s.measuring = gdk_threads_add_idle_full(measuringPriority, measureSome, widget, nullptr);
}

// Rows found of other heights above the view's top row, which the slices
// come to when the view was scrolled beyond them, leave that row in place.
gboolean measureSome(gpointer data) {
    auto* widget = static_cast<GtkWidget*>(data);
    State& s = stateOf(widget);
    const lcl::RowHeights& heights = s.layout.Heights();
    // The top row is taken before the slice; it is anchored only when it lies beyond the measured
    // rows, where measuring can still move it.
    const std::size_t top = heights.RowAt(s.shownY);
    const bool anchored = s.shownY > 0 && top >= heights.Measured();
    // Top(top) is read again after Measure, so it includes any new heights above. Example:
    // standard 20 and shownY 10000 give row 500 with into 0; if the slice finds row 3 at 40 high,
    // Top(500) becomes 10020 and the value follows, keeping row 500 at the top.
    const std::int64_t into = s.shownY - heights.Top(top);
    // Measure reports a change only when rows or the column changed size, so otherwise nothing is
    // reconfigured.
    if (s.layout.Measure(g_get_monotonic_time() + sliceMicroseconds)) {
        updateAdjustments(widget, anchored ? std::optional(heights.Top(top) + into) : std::nullopt);
        gtk_widget_queue_draw(widget);
    }
    // TRUE keeps the source running; once FALSE removes it, measuring must be 0 again.
    if (!s.layout.Done()) return TRUE;
    s.measuring = 0;
    return FALSE;
}

// Before the rows in view are drawn, as a GTK list validates them.
void measureInView(GtkWidget* widget) {
    State& s = stateOf(widget);
    const lcl::RowHeights& heights = s.layout.Heights();
    // Nothing left to measure.
    if (heights.Measured() == heights.Rows()) return;
    const std::size_t first = heights.RowAt(s.shownY);
    const std::size_t last = heights.RowAt(s.shownY + widget->allocation.height);
    // Skipped when the view's rows are already measured, or when the view is more than
    // mostMeasuredAtOnce rows past them; the idle slices reach those rows later.
    if (heights.Measured() > last || heights.Measured() + mostMeasuredAtOnce < first) return;
    // An until of 0 has already passed, so Measure goes just through the last row in view.
    // Example: 100 measured, view rows 150 to 170: rows 100 to 170 are measured now.
    if (s.layout.Measure(0, last)) updateAdjustments(widget);
}

void onScrolled(GtkAdjustment*, GtkWidget* widget) {
    State& s = stateOf(widget);
    const auto x = std::int64_t(s.across ? s.across->value : 0);
    const auto y = std::int64_t(s.down ? s.down->value : 0);
    // A shift larger than the window keeps none of its contents, so it is held to one pixel beyond
    // the size, which also fits in an int. Example: a jump from 0 to 100000 in a 300-high window
    // scrolls by -301.
    const auto within = [](std::int64_t d, int size) {
        return int(std::clamp<std::int64_t>(d, -size - 1, size + 1));
    };
    const int dx = within(s.shownX - x, widget->allocation.width);
    const int dy = within(s.shownY - y, widget->allocation.height);
    s.shownX = x;
    s.shownY = y;
    // Until realized there is no window to shift; the new place is still recorded.
    if (gtk_widget_get_realized(widget) && (dx || dy)) gdk_window_scroll(widget->window, dx, dy);
}

void setAdjustments(LclLinesView* view, GtkAdjustment* across, GtkAdjustment* down) {
    GtkWidget* widget = GTK_WIDGET(view);
    State& s = *view->state;
    // A missing adjustment is replaced by an empty one. The new one is referenced before the old
    // is released, so passing the same adjustment again never frees it.
    for (auto [slot, given] : {std::pair{&s.across, across}, std::pair{&s.down, down}}) {
        if (!given) given = GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 0, 0, 0, 0));
        g_object_ref_sink(given);
        if (*slot) g_object_unref(*slot);
        *slot = given;
    }
    s.scrolling.Clear();
    for (GtkAdjustment* adjustment : {s.across, s.down})
        s.scrolling.Connect(adjustment, "value-changed", G_CALLBACK(onScrolled), widget);
    updateAdjustments(widget);
    // Brings shownX and shownY to the adjustments' values.
    onScrolled(nullptr, widget);
}

// Moves the view the least that shows the whole row.
void scrollTo(GtkWidget* widget, std::size_t row) {
    State& s = stateOf(widget);
    if (!s.down) return;
    const std::int64_t top = heightsOf(widget).Top(row);
    const std::int64_t bottom = top + heightsOf(widget).Height(row);
    const std::int64_t page = widget->allocation.height;
    // Only a row partly above or below the page moves the view. Example: shownY 100, page 200, row
    // from 320 to 340: the value becomes 140. Setting the value runs onScrolled.
    if (top < s.shownY)
        gtk_adjustment_set_value(s.down, double(top));
    else if (bottom > s.shownY + page)
        gtk_adjustment_set_value(s.down, double(bottom - page));
}

void moveCursor(GtkWidget* widget, std::size_t row) {
    State& s = stateOf(widget);
    // Keyboard and clicks always leave the selection on the cursor row.
    s.cursor = s.selected = row;
    scrollTo(widget, row);
    gtk_widget_queue_draw(widget);
}

// A page up or down keeps the cursor's place in the view, as far as the
// list goes.
void moveCursorByPage(GtkWidget* widget, int pages) {
    State& s = stateOf(widget);
    const lcl::RowHeights& heights = s.layout.Heights();
    // Without a cursor the page move starts from row 0.
    const std::size_t from = s.cursor.value_or(0);
    // Example: standard 20, page increment 180, cursor at row 10 (top 200): y is 380, row 19, and
    // the view moves down 180, so the cursor keeps its place on screen.
    const std::int64_t y = std::clamp<std::int64_t>(
        heights.Top(from) + std::int64_t(pages * (s.down ? s.down->page_increment : 0)), 0,
        heights.Total() - 1);
    const std::size_t to = heights.RowAt(y);
    if (s.down) gtk_adjustment_set_value(s.down, double(s.shownY + heights.Top(to) - heights.Top(from)));
    moveCursor(widget, to);
}

void setGround(GtkWidget* widget) {
    // The window's background shows the style's base colour for the widget's state wherever no row
    // is painted.
    if (gtk_widget_get_realized(widget))
        gdk_window_set_background(widget->window,
                                  &widget->style->base[gtk_widget_get_state(widget)]);
}

// ---- the class ----

void realize(GtkWidget* widget) {
    // One child window over the allocation, taking exposures, clicks and scrolls; the user data
    // routes its events to this widget.
    gtk_widget_set_realized(widget, TRUE);
    GdkWindowAttr attributes{};
    attributes.window_type = GDK_WINDOW_CHILD;
    attributes.x = widget->allocation.x;
    attributes.y = widget->allocation.y;
    attributes.width = widget->allocation.width;
    attributes.height = widget->allocation.height;
    attributes.wclass = GDK_INPUT_OUTPUT;
    attributes.visual = gtk_widget_get_visual(widget);
    attributes.colormap = gtk_widget_get_colormap(widget);
    attributes.event_mask = gtk_widget_get_events(widget) | GDK_EXPOSURE_MASK |
                            GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK;
    widget->window = gdk_window_new(gtk_widget_get_parent_window(widget), &attributes,
                                    GDK_WA_X | GDK_WA_Y | GDK_WA_VISUAL | GDK_WA_COLORMAP);
    gdk_window_set_user_data(widget->window, widget);
    widget->style = gtk_style_attach(widget->style, widget->window);
    setGround(widget);
}

void sizeRequest(GtkWidget* widget, GtkRequisition* requisition) {
    const LinesLayout& layout = stateOf(widget).layout;
    requisition->width = layout.Width();
    // Total is 64-bit, so the request is held to G_MAXINT.
    requisition->height = int(std::min<std::int64_t>(layout.Heights().Total(), G_MAXINT));
}

void sizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
    widget->allocation = *allocation;
    if (gtk_widget_get_realized(widget))
        gdk_window_move_resize(widget->window, allocation->x, allocation->y, allocation->width,
                               allocation->height);
    // A new view width may leave widths to measure again, so measuring is restarted below if the
    // layout is not done.
    stateOf(widget).layout.SetViewWidth(allocation->width);
    updateAdjustments(widget);
    keepMeasuring(widget);
}

// A GTK list with no rows draws its focus line round its inside.
void drawEmptyFocus(GtkWidget* widget, GdkRectangle* area) {
    // Inset one pixel on each side; nothing is drawn when the widget is too small or lacks focus.
    const int w = widget->allocation.width - 2, h = widget->allocation.height - 2;
    if (gtk_widget_has_focus(widget) && w > 0 && h > 0)
        gtk_paint_focus(widget->style, widget->window, gtk_widget_get_state(widget), area, widget,
                        nullptr, 1, 1, w, h);
}

void drawRow(GtkWidget* widget, GdkEventExpose* event, std::size_t row, const GdkRectangle& ground) {
    State& s = stateOf(widget);
    const bool selected = s.selected == row;
    const bool focused = gtk_widget_has_focus(widget);
    GtkStateType state = GTK_STATE_NORMAL;
    // Insensitive wins; a selected row is SELECTED with focus and ACTIVE without.
    if (gtk_widget_get_state(widget) == GTK_STATE_INSENSITIVE)
        state = GTK_STATE_INSENSITIVE;
    else if (selected)
        state = focused ? GTK_STATE_SELECTED : GTK_STATE_ACTIVE;
    // A normal row needs no fill: the window's background already shows the base colour.
    if (state != GTK_STATE_NORMAL) {
        cairo_t* cr = gdk_cairo_create(widget->window);
        gdk_cairo_rectangle(cr, &event->area);
        cairo_clip(cr);
        gdk_cairo_set_source_color(cr, &widget->style->base[state]);
        gdk_cairo_rectangle(cr, &ground);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    int focusLine = 0;
    gtk_widget_style_get(widget, "focus-line-width", &focusLine, nullptr);
    const int hsep = s.layout.HorizontalSeparator(), vsep = s.layout.VerticalSeparator();
    const GdkRectangle cell{ground.x + hsep / 2 + focusLine, ground.y + vsep / 2 + focusLine,
                            ground.width - hsep - 2 * focusLine, ground.height - vsep - 2 * focusLine};
    // copy must outlive the text Shown returns, which may point into it.
    std::string copy;
    GtkCellRenderer* renderer = s.layout.Cells().RendererFor(s.layout.Shown(row, copy));
    const int flags = (selected ? GTK_CELL_RENDERER_SELECTED : 0) |
                      (s.cursor == row ? GTK_CELL_RENDERER_FOCUSED : 0);
    GdkRectangle background = ground;
    GdkRectangle inside = cell;
    gtk_cell_renderer_render(renderer, widget->window, widget, &background, &inside, &event->area,
                             GtkCellRendererState(flags));
    // The focus line surrounds the whole row and shows only while the keyboard has it.
    if (s.cursor == row && focused && s.keyFocus)
        gtk_paint_focus(widget->style, widget->window,
                        selected ? GTK_STATE_SELECTED : state, &event->area, widget, "treeview",
                        ground.x, ground.y, ground.width, ground.height);
}

gboolean expose(GtkWidget* widget, GdkEventExpose* event) {
    // Only this widget's own window is painted.
    if (event->window != widget->window) return FALSE;
    State& s = stateOf(widget);
    // Heights in view must be final before rows are placed.
    measureInView(widget);
    const lcl::RowHeights& heights = s.layout.Heights();
    if (heights.Rows() == 0) {
        drawEmptyFocus(widget, &event->area);
        return FALSE;
    }
    const int width = binWidth(widget);
    // Starts at the row under the exposed area's top in list coordinates and stops at the first
    // row below its bottom; rows are shifted left by shownX.
    for (std::size_t row = heights.RowAt(s.shownY + event->area.y); row < heights.Rows(); ++row) {
        const std::int64_t top = heights.Top(row) - s.shownY;
        if (top >= event->area.y + event->area.height) break;
        drawRow(widget, event, row, {int(-s.shownX), int(top), width, heights.Height(row)});
    }
    return FALSE;
}

gboolean buttonPress(GtkWidget* widget, GdkEventButton* event) {
    // Only the first button selects; other clicks pass on.
    if (event->window != widget->window || event->button != 1) return FALSE;
    if (!gtk_widget_has_focus(widget)) gtk_widget_grab_focus(widget);
    State& s = stateOf(widget);
    // A click hides the focus line until the keyboard moves again.
    s.keyFocus = false;
    gtk_widget_queue_draw(widget);
    const std::int64_t y = s.shownY + std::int64_t(event->y);
    // A click below the last row takes focus but moves nothing.
    if (s.layout.Rows() > 0 && y < s.layout.Heights().Total())
        moveCursor(widget, s.layout.Heights().RowAt(y));
    return TRUE;
}

// The keys that move the cursor, which then shows its focus line; the
// others go on to the window.
gboolean keyPress(GtkWidget* widget, GdkEventKey* event) {
    State& s = stateOf(widget);
    const std::size_t rows = s.layout.Rows();
    // Every handled key shows the focus line; with no rows nothing moves, so the rows - 1 below is
    // then never used.
    const auto handled = [&](auto move) {
        s.keyFocus = true;
        if (rows) move();
        gtk_widget_queue_draw(widget);
        return TRUE;
    };
    const auto to = [&](std::size_t row) { return handled([&] { moveCursor(widget, row); }); };
    const auto byPage = [&](int pages) { return handled([&] { moveCursorByPage(widget, pages); }); };
    const std::size_t at = s.cursor.value_or(0);
    // With Ctrl or Alt held, keys go to the parent class.
    if (!(event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) switch (event->keyval) {
            case GDK_Up:
            case GDK_KP_Up: return to(s.cursor && at > 0 ? at - 1 : 0);
            case GDK_Down:
            case GDK_KP_Down: return to(s.cursor ? std::min(at + 1, rows - 1) : 0);
            case GDK_Page_Up:
            case GDK_KP_Page_Up: return byPage(-1);
            case GDK_Page_Down:
            case GDK_KP_Page_Down: return byPage(1);
            case GDK_Home:
            case GDK_KP_Home: return to(0);
            case GDK_End:
            case GDK_KP_End: return to(rows - 1);
        }
    return GTK_WIDGET_CLASS(lcl_lines_view_parent_class)->key_press_event(widget, event);
}

// Coming in, the focus line goes to the first row if no row has it.
gboolean focusIn(GtkWidget* widget, GdkEventFocus*) {
    State& s = stateOf(widget);
    // FALSE lets the default focus handling go on.
    if (!s.cursor && s.layout.Rows() > 0) s.cursor = 0;
    gtk_widget_queue_draw(widget);
    return FALSE;
}

// The keyboard brings the focus in.
gboolean focus(GtkWidget* widget, GtkDirectionType direction) {
    // Set before chaining up, so the focus line shows when keyboard navigation brings the focus
    // in.
    stateOf(widget).keyFocus = true;
    return GTK_WIDGET_CLASS(lcl_lines_view_parent_class)->focus(widget, direction);
}

gboolean focusOut(GtkWidget* widget, GdkEventFocus*) {
    // Redraws the selected row as ACTIVE and without its focus line.
    gtk_widget_queue_draw(widget);
    return FALSE;
}

// A new font, or a new focus line, has every row measured again; a new
// colour is only drawn.
void styleSet(GtkWidget* widget, GtkStyle*) {
    State& s = stateOf(widget);
    setGround(widget);
    int focusLine = 0;
    gtk_widget_style_get(widget, "focus-line-width", &focusLine, nullptr);
    // The first call has no font yet and always measures.
    if (s.font && pango_font_description_equal(s.font.get(), widget->style->font_desc) &&
        focusLine == s.focusLine)
        return;
    s.font.reset(pango_font_description_copy(widget->style->font_desc));
    s.focusLine = focusLine;
    // Resetting with the same lines measures them again in the new font.
    s.layout.Reset(s.lines);
    gtk_widget_queue_resize(widget);
    keepMeasuring(widget);
}

void stateChanged(GtkWidget* widget, GtkStateType) {
    // The background colour depends on the state.
    setGround(widget);
    gtk_widget_queue_draw(widget);
}

void destroy(GtkObject* object) {
    LclLinesView* view = reinterpret_cast<LclLinesView*>(object);
    State& s = *view->state;
    // The source goes first, so no slice runs on a destroyed widget; zeroing and nulling make a
    // second run do nothing more.
    if (s.measuring) g_source_remove(s.measuring);
    s.measuring = 0;
    s.scrolling.Clear();
    for (GtkAdjustment** slot : {&s.across, &s.down})
        if (*slot) {
            g_object_unref(*slot);
            *slot = nullptr;
        }
    GTK_OBJECT_CLASS(lcl_lines_view_parent_class)->destroy(object);
}

void finalize(GObject* object) {
    // State goes last, after all sources and handlers are gone.
    delete reinterpret_cast<LclLinesView*>(object)->state;
    G_OBJECT_CLASS(lcl_lines_view_parent_class)->finalize(object);
}

}  // namespace

static void lcl_lines_view_init(LclLinesView* view) {
    view->state = new State(GTK_WIDGET(view));
    gtk_widget_set_can_focus(GTK_WIDGET(view), TRUE);
    // A new allocation redraws the whole widget.
    gtk_widget_set_redraw_on_allocate(GTK_WIDGET(view), TRUE);
}

static void lcl_lines_view_class_init(LclLinesViewClass* c) {
    G_OBJECT_CLASS(c)->finalize = finalize;
    GTK_OBJECT_CLASS(c)->destroy = destroy;
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(c);
    widget->realize = realize;
    widget->size_request = sizeRequest;
    widget->size_allocate = sizeAllocate;
    widget->expose_event = expose;
    widget->button_press_event = buttonPress;
    widget->key_press_event = keyPress;
    widget->focus_in_event = focusIn;
    widget->focus_out_event = focusOut;
    widget->focus = focus;
    widget->style_set = styleSet;
    widget->state_changed = stateChanged;
    c->set_scroll_adjustments = setAdjustments;
    // GtkScrolledWindow finds this signal through set_scroll_adjustments_signal and emits it with
    // its two adjustments.
    widget->set_scroll_adjustments_signal = g_signal_new(
        "set-scroll-adjustments", G_TYPE_FROM_CLASS(c), GSignalFlags(G_SIGNAL_RUN_LAST | G_SIGNAL_ACTION),
        G_STRUCT_OFFSET(LclLinesViewClass, set_scroll_adjustments), nullptr, nullptr, nullptr,
        G_TYPE_NONE, 2, GTK_TYPE_ADJUSTMENT, GTK_TYPE_ADJUSTMENT);
    lcl::UseLinesAccessible(G_TYPE_FROM_CLASS(c));
}

namespace lcl {

GtkWidget* NewLinesView() { return GTK_WIDGET(g_object_new(lcl_lines_view_get_type(), nullptr)); }

// The focus line goes to the first row, as when the focus comes in.
void ShowLines(GtkWidget* view, const rtl::TextLines* lines) {
    State& s = stateOf(view);
    s.lines = lines;
    s.layout.Reset(lines);
    s.cursor.reset();
    s.selected.reset();
    if (gtk_widget_has_focus(view) && s.layout.Rows() > 0) s.cursor = 0;
    updateAdjustments(view, 0);
    if (s.across) gtk_adjustment_set_value(s.across, 0);
    gtk_widget_queue_resize(view);
    gtk_widget_queue_draw(view);
    keepMeasuring(view);
    LinesReplaced(view);
}

std::size_t RowCount(GtkWidget* view) { return stateOf(view).layout.Rows(); }

std::string ShownRow(GtkWidget* view, std::size_t row) {
    // A copy, since the shown text may point into the local copy.
    std::string copy;
    return std::string(stateOf(view).layout.Shown(row, copy));
}

bool RowArea(GtkWidget* view, std::size_t row, GdkRectangle* area) {
    const State& s = stateOf(view);
    if (row >= s.layout.Rows()) return false;
    const RowHeights& heights = s.layout.Heights();
    const std::int64_t y = heights.Top(row) - s.shownY;
    *area = {int(-s.shownX), int(std::clamp<std::int64_t>(y, G_MININT / 2, G_MAXINT / 2)),
             binWidth(view), heights.Height(row)};
    return true;
}

bool RowInView(GtkWidget* view, std::size_t row) {
    GdkRectangle area;
    // An undrawable view has no row in view.
    return gtk_widget_is_drawable(view) && RowArea(view, row, &area) &&
           area.y < view->allocation.height && area.y + area.height > 0;
}

std::optional<std::size_t> CursorRow(GtkWidget* view) { return stateOf(view).cursor; }

std::optional<std::size_t> SelectedRow(GtkWidget* view) { return stateOf(view).selected; }

}  // namespace lcl
