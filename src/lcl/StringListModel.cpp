/*
 * Implements GtkTreeModel on a GObject of its own as a flat list with one string column. The
 * object owns a TextLines, made in the instance init and freed in finalize; each iterator carries
 * its row index in user_data and the object's current stamp. Values are made on request through
 * ShownLine, so only the rows GTK asks for cost anything. StringListModel holds a reference to the
 * object and swaps whole sets of lines in with Replace.
 */
#include "lcl/StringListModel.h"

#include <utility>

#include "lcl/Text.h"

namespace {

// The GObject: its rows are the strings, an iterator holds a row's index.
struct LclStringList {
    // Must come first: the model pointer is cast straight to this struct.
    GObject parent;
    rtl::TextLines* strings;
    // Starts random and rises with each Replace, so iterators made earlier carry another stamp.
    gint stamp;
};

struct LclStringListClass {
    GObjectClass parent_class;
};

void lcl_string_list_tree_model_init(GtkTreeModelIface* iface);

G_DEFINE_TYPE_WITH_CODE(LclStringList, lcl_string_list, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL,
                                              lcl_string_list_tree_model_init))

LclStringList* self(GtkTreeModel* model) { return reinterpret_cast<LclStringList*>(model); }

void lcl_string_list_init(LclStringList* list) {
    list->strings = new rtl::TextLines();
    list->stamp = gint(g_random_int());
}

void finalize(GObject* object) {
    delete reinterpret_cast<LclStringList*>(object)->strings;
    G_OBJECT_CLASS(lcl_string_list_parent_class)->finalize(object);
}

void lcl_string_list_class_init(LclStringListClass* c) { G_OBJECT_CLASS(c)->finalize = finalize; }

// A row past the end gives FALSE, which ends iter_next and rejects paths beyond the list.
gboolean setIter(GtkTreeModel* model, GtkTreeIter* iter, size_t row) {
    if (row >= self(model)->strings->size()) return FALSE;
    iter->stamp = self(model)->stamp;
    iter->user_data = GSIZE_TO_POINTER(row);
    return TRUE;
}

size_t rowOf(GtkTreeIter* iter) { return GPOINTER_TO_SIZE(iter->user_data); }

void lcl_string_list_tree_model_init(GtkTreeModelIface* iface) {
    iface->get_flags = [](GtkTreeModel*) { return GtkTreeModelFlags(GTK_TREE_MODEL_LIST_ONLY); };
    iface->get_n_columns = [](GtkTreeModel*) { return 1; };
    iface->get_column_type = [](GtkTreeModel*, gint) { return G_TYPE_STRING; };
    iface->get_iter = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) -> gboolean {
        return gtk_tree_path_get_depth(path) == 1 &&
               setIter(model, iter, size_t(gtk_tree_path_get_indices(path)[0]));
    };
    iface->get_path = [](GtkTreeModel*, GtkTreeIter* iter) {
        return gtk_tree_path_new_from_indices(int(rowOf(iter)), -1);
    };
    iface->get_value = [](GtkTreeModel* model, GtkTreeIter* iter, gint, GValue* value) {
        g_value_init(value, G_TYPE_STRING);
        std::string copy;
        // ShownLine may return the line itself or text in copy; g_strndup copies either before
        // copy is gone, and the value takes ownership.
        const std::string_view shown = lcl::ShownLine((*self(model)->strings)[rowOf(iter)], copy);
        g_value_take_string(value, g_strndup(shown.data(), shown.size()));
    };
    iface->iter_next = [](GtkTreeModel* model, GtkTreeIter* iter) {
        return setIter(model, iter, rowOf(iter) + 1);
    };
    iface->iter_children = [](GtkTreeModel* model, GtkTreeIter* iter,
                              GtkTreeIter* parent) -> gboolean {
        // Only the root (no parent) has children: the rows, starting at row 0; an empty list gives
        // FALSE.
        return !parent && setIter(model, iter, 0);
    };
    iface->iter_has_child = [](GtkTreeModel*, GtkTreeIter*) { return FALSE; };
    iface->iter_n_children = [](GtkTreeModel* model, GtkTreeIter* iter) {
        // A null iter stands for the root, whose child count is the number of lines.
        return iter ? 0 : gint(self(model)->strings->size());
    };
    iface->iter_nth_child = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent,
                               gint n) -> gboolean {
        return !parent && n >= 0 && setIter(model, iter, size_t(n));
    };
    iface->iter_parent = [](GtkTreeModel*, GtkTreeIter*, GtkTreeIter*) { return FALSE; };
}

}  // namespace

namespace lcl {

StringListModel::StringListModel()
    : model_(GTK_TREE_MODEL(g_object_new(lcl_string_list_get_type(), nullptr))) {}

const rtl::TextLines& StringListModel::Strings() const {
    return *self(model_.get())->strings;
}

// The old lines leave with `texts`: a string moved into keeps its buffer.
void StringListModel::Replace(rtl::TextLines texts) {
    LclStringList* list = self(model_.get());
    // texts leaves with the old lines and frees them on return.
    std::swap(*list->strings, texts);
    ++list->stamp;
}

}  // namespace lcl
