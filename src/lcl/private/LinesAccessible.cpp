/*
 * Gives a lines view an ATK table of one column. The table type is registered at run time as a
 * subtype of the accessible type an accessibility module gives every widget, and a factory makes
 * one table per view. The table stores itself on its view, answers row counts and selection by
 * asking the view, and makes a fresh cell object each time a cell is asked for. Each cell holds a
 * weak pointer to the view, its row and the table's generation when it was made. LinesReplaced
 * raises the generation, and from then on older cells report themselves defunct and place
 * themselves nowhere.
 */
#include "lcl/private/LinesAccessible.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "lcl/private/LinesView.h"

namespace {

// The table is the accessible of the view; it knows which lines its cells
// stand for by their count of replacements.
const char* const tableKey = "lcl-lines-table";
// The generation is kept on the table as pointer data; before the first LinesReplaced it is absent
// and reads as 0.
const char* const generationKey = "lcl-lines-generation";

// Zero until UseLinesAccessible first registers the table type; the factory hands it out, and it
// is registered only once.
GType tableType = 0;
// Set by tableClassInit, for chaining to the widget accessible's initialize and state set.
AtkObjectClass* tableParentClass = nullptr;

// The widget field of GtkAccessible can be null; rowsOf, isSelected and get_selected_rows check
// for that.
GtkWidget* viewOf(AtkObject* table) { return GTK_ACCESSIBLE(table)->widget; }

guint generationOf(AtkObject* table) {
    return GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(table), generationKey));
}

// Clamped to G_MAXINT, so a count beyond gint's range reports as the largest gint rather than a
// negative one; without a view there are no rows.
gint rowsOf(AtkObject* table) {
    GtkWidget* view = viewOf(table);
    return view ? gint(std::min<std::size_t>(lcl::RowCount(view), G_MAXINT)) : 0;
}

}  // namespace

// ---- a cell ----

struct LclLinesCell {
    AtkObject parent;
    // A weak pointer: GObject sets it to null when the view is finalized.
    GtkWidget* view;
    // The row the cell was made for, which is also the cell's index in the table.
    std::size_t row;
    // The table's generation when the cell was made; a later generation makes the cell stale.
    guint generation;
};

struct LclLinesCellClass {
    AtkObjectClass parent_class;
};

static void lcl_lines_cell_component_init(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(LclLinesCell, lcl_lines_cell, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, lcl_lines_cell_component_init))

namespace {

// A plain cast: every object passed here was made as an LclLinesCell, whose first member is the
// AtkObject.
LclLinesCell* cellOf(gpointer object) { return reinterpret_cast<LclLinesCell*>(object); }

// The view the cell's row is of, while that row shows the line it stood for.
GtkWidget* liveView(LclLinesCell* cell) {
    // For example, a cell made at generation 2 stays live until LinesReplaced raises the table's
    // generation to 3. After that it gives null, just as it does once the view is gone.
    if (!cell->view) return nullptr;
    AtkObject* table = cell->parent.accessible_parent;
    return table && generationOf(table) == cell->generation ? cell->view : nullptr;
}

// Each call makes a new object, so two requests for the same row give two cells. view is not null
// here: tableChild calls this only for a row below rowsOf, which is 0 without a view. The name is
// the row's shown line at this moment and is not updated later.
AtkObject* newCell(AtkObject* table, std::size_t row) {
    LclLinesCell* cell = cellOf(g_object_new(lcl_lines_cell_get_type(), nullptr));
    AtkObject* object = ATK_OBJECT(cell);
    GtkWidget* view = viewOf(table);
    cell->view = view;
    g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&cell->view));
    cell->row = row;
    cell->generation = generationOf(table);
    object->role = ATK_ROLE_TABLE_CELL;
    // Sets accessible_parent, which liveView reads to compare generations.
    atk_object_set_parent(object, table);
    atk_object_set_name(object, lcl::ShownRow(view, row).c_str());
    return object;
}

// Fits a gint, since cells are made only for rows below rowsOf's clamp.
gint cellIndex(AtkObject* object) { return gint(cellOf(object)->row); }

AtkStateSet* cellStates(AtkObject* object) {
    AtkStateSet* states = ATK_OBJECT_CLASS(lcl_lines_cell_parent_class)->ref_state_set(object);
    GtkWidget* view = liveView(cellOf(object));
    // A stale cell keeps only its parent class's states plus DEFUNCT, and none of the states
    // below.
    if (!view) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    const std::size_t row = cellOf(object)->row;
    for (AtkStateType s : {ATK_STATE_TRANSIENT, ATK_STATE_SELECTABLE, ATK_STATE_FOCUSABLE,
                           ATK_STATE_VISIBLE})
        atk_state_set_add_state(states, s);
    // ENABLED and SENSITIVE follow the view's effective sensitivity, which also takes its
    // ancestors into account.
    if (gtk_widget_is_sensitive(view)) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    }
    if (lcl::RowInView(view, row)) atk_state_set_add_state(states, ATK_STATE_SHOWING);
    if (lcl::SelectedRow(view) == row) atk_state_set_add_state(states, ATK_STATE_SELECTED);
    // FOCUSED needs both the view's cursor on this row and the view holding keyboard focus.
    if (lcl::CursorRow(view) == row && gtk_widget_has_focus(view))
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    return states;
}

void cellFinalize(GObject* object) {
    LclLinesCell* cell = cellOf(object);
    // The weak pointer is removed only while the view lives; once the view is finalized, GObject
    // has already nulled cell->view and keeps no weak reference to remove.
    if (cell->view)
        g_object_remove_weak_pointer(G_OBJECT(cell->view), reinterpret_cast<gpointer*>(&cell->view));
    G_OBJECT_CLASS(lcl_lines_cell_parent_class)->finalize(object);
}

// Where the row is on the screen, or in its window.
void cellExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                 AtkCoordType coordinates) {
    *x = *y = *width = *height = 0;
    LclLinesCell* cell = cellOf(component);
    GtkWidget* view = liveView(cell);
    GdkRectangle area;
    // All four values stay zero for a stale cell, an unrealized view, or a row RowArea cannot
    // place.
    if (!view || !gtk_widget_get_realized(view) || !lcl::RowArea(view, cell->row, &area)) return;
    gint left = 0, top = 0;
    gdk_window_get_origin(view->window, &left, &top);
    // Screen coordinates are the view window's origin plus the row's area; window coordinates then
    // take off the toplevel's origin. For example, with the view window at (300, 200), the
    // toplevel at (100, 50) and the row area at x 4, y 20, the screen gives (304, 220) and the
    // window gives (204, 170).
    if (coordinates == ATK_XY_WINDOW) {
        gint windowLeft = 0, windowTop = 0;
        gdk_window_get_origin(gdk_window_get_toplevel(view->window), &windowLeft, &windowTop);
        left -= windowLeft;
        top -= windowTop;
    }
    *x = left + area.x;
    *y = top + area.y;
    *width = area.width;
    *height = area.height;
}

}  // namespace

static void lcl_lines_cell_init(LclLinesCell*) {}

// Only finalize, the index and the states are overridden; name and role are set by newCell.
static void lcl_lines_cell_class_init(LclLinesCellClass* c) {
    G_OBJECT_CLASS(c)->finalize = cellFinalize;
    ATK_OBJECT_CLASS(c)->get_index_in_parent = cellIndex;
    ATK_OBJECT_CLASS(c)->ref_state_set = cellStates;
}

static void lcl_lines_cell_component_init(AtkComponentIface* iface) {
    iface->get_extents = cellExtents;
}

// ---- the table ----

namespace {

// The parent's initialize runs first with the view. The table then stores itself on the view,
// without a reference, so LinesReplaced can find it.
void tableInitialize(AtkObject* table, gpointer view) {
    tableParentClass->initialize(table, view);
    table->role = ATK_ROLE_TABLE;
    g_object_set_data(G_OBJECT(view), tableKey, table);
}

gint tableChildren(AtkObject* table) { return rowsOf(table); }

// Indices out of range, negative ones included, give null; each valid index gives a new cell.
AtkObject* tableChild(AtkObject* table, gint i) {
    return i >= 0 && i < rowsOf(table) ? newCell(table, std::size_t(i)) : nullptr;
}

// Its cells are made when asked for: a reader is not to walk them all.
AtkStateSet* tableStates(AtkObject* table) {
    AtkStateSet* states = tableParentClass->ref_state_set(table);
    atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
    return states;
}

// Runs once, when tableType's class is first created. The parent class is taken before the
// overrides so that chained calls reach the widget accessible's own functions.
void tableClassInit(gpointer c, gpointer) {
    tableParentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(c));
    AtkObjectClass* object = ATK_OBJECT_CLASS(c);
    object->initialize = tableInitialize;
    object->get_n_children = tableChildren;
    object->ref_child = tableChild;
    object->ref_state_set = tableStates;
}

// False without a view, for a negative row, or when the view has no selected row.
bool isSelected(AtkTable* table, gint row) {
    GtkWidget* view = viewOf(ATK_OBJECT(table));
    return view && row >= 0 && lcl::SelectedRow(view) == std::size_t(row);
}

void tableInterfaceInit(gpointer i, gpointer) {
    auto* iface = static_cast<AtkTableIface*>(i);
    iface->ref_at = [](AtkTable* table, gint row, gint column) {
        return column == 0 ? tableChild(ATK_OBJECT(table), row) : nullptr;
    };
    // There is one column, so an index is its row and every column is 0.
    iface->get_index_at = [](AtkTable*, gint row, gint) { return row; };
    iface->get_column_at_index = [](AtkTable*, gint) { return 0; };
    iface->get_row_at_index = [](AtkTable*, gint index) { return index; };
    iface->get_n_columns = [](AtkTable*) { return 1; };
    iface->get_n_rows = [](AtkTable* table) { return rowsOf(ATK_OBJECT(table)); };
    iface->is_row_selected = [](AtkTable* table, gint row) { return gboolean(isSelected(table, row)); };
    iface->is_selected = [](AtkTable* table, gint row, gint column) {
        return gboolean(column == 0 && isSelected(table, row));
    };
    // At most one row is selected; the array is allocated only when the caller passes a place for
    // it.
    iface->get_selected_rows = [](AtkTable* table, gint** selected) {
        GtkWidget* view = viewOf(ATK_OBJECT(table));
        const std::optional<std::size_t> row = view ? lcl::SelectedRow(view) : std::nullopt;
        if (!row) return 0;
        if (selected) {
            *selected = g_new(gint, 1);
            **selected = gint(*row);
        }
        return 1;
    };
}

}  // namespace

// ---- the factory ----

struct LclLinesAccessibleFactory {
    AtkObjectFactory parent;
};

struct LclLinesAccessibleFactoryClass {
    AtkObjectFactoryClass parent_class;
};

G_DEFINE_TYPE(LclLinesAccessibleFactory, lcl_lines_accessible_factory, ATK_TYPE_OBJECT_FACTORY)

static void lcl_lines_accessible_factory_init(LclLinesAccessibleFactory*) {}

static void lcl_lines_accessible_factory_class_init(LclLinesAccessibleFactoryClass* c) {
    // create_accessible initializes the new table with the view, which runs tableInitialize and
    // stores the table on that view.
    c->parent_class.get_accessible_type = [] { return tableType; };
    c->parent_class.create_accessible = [](GObject* view) {
        AtkObject* table = ATK_OBJECT(g_object_new(tableType, nullptr));
        atk_object_initialize(table, view);
        return table;
    };
}

namespace lcl {

// The table is of the type that the module gives every widget, extended.
void UseLinesAccessible(GType viewType) {
    AtkRegistry* registry = atk_get_default_registry();
    const GType widgets =
        atk_object_factory_get_accessible_type(atk_registry_get_factory(registry, GTK_TYPE_WIDGET));
    // If the widget factory's type is not based on GtkAccessible, this returns without registering
    // anything.
    if (!g_type_is_a(widgets, GTK_TYPE_ACCESSIBLE)) return;
    if (!tableType) {
        GTypeQuery query;
        g_type_query(widgets, &query);
        // The subtype adds no fields, so its class and instance sizes are those of the widget
        // accessible type; only class_init is set.
        const GTypeInfo info{guint16(query.class_size), nullptr, nullptr, tableClassInit, nullptr,
                             nullptr, guint16(query.instance_size), 0, nullptr, nullptr};
        tableType = g_type_register_static(widgets, "LclLinesViewAccessible", &info, GTypeFlags(0));
        const GInterfaceInfo table{tableInterfaceInit, nullptr, nullptr};
        g_type_add_interface_static(tableType, ATK_TYPE_TABLE, &table);
    }
    // Runs on every call, so each view type passed in gets this factory, while the table type is
    // registered only once.
    atk_registry_set_factory_type(registry, viewType, lcl_lines_accessible_factory_get_type());
}

void LinesReplaced(GtkWidget* view) {
    auto* table = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(view), tableKey));
    if (!table) return;
    // Raising the generation makes every cell made so far stale; model-changed tells readers to
    // ask for the cells again.
    g_object_set_data(G_OBJECT(table), generationKey, GUINT_TO_POINTER(generationOf(table) + 1));
    g_signal_emit_by_name(table, "model-changed");
}

}  // namespace lcl
