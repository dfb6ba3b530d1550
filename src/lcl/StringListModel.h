#pragma once
#include <gtk/gtk.h>

#include "lcl/private/Owners.h"
#include "rtl/TextLines.h"

namespace lcl {

// A GTK list model of one text column over lines kept here, each shown as
// a list shows a line (ShownLine). A row costs GTK nothing until it asks
// for it.
class StringListModel {
public:
    StringListModel();

    GtkTreeModel* Model() const { return model_.get(); }
    const rtl::TextLines& Strings() const;

    // No view may watch the model meanwhile: it would not hear of the change.
    void Replace(rtl::TextLines texts);

private:
    owned::Object<GtkTreeModel> model_;
};

}  // namespace lcl
