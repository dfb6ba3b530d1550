#pragma once
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "lcl/Owners.h"

namespace lcl {

// A GTK list model of one text column over strings kept here, each shown as
// its valid UTF-8 copy. A row costs GTK nothing until it asks for it.
class StringListModel {
public:
    StringListModel();

    GtkTreeModel* Model() const { return model_.get(); }
    const std::vector<std::string>& Strings() const;

    // No view may watch the model meanwhile: it would not hear of the change.
    void Replace(std::vector<std::string> texts);

private:
    owned::Object<GtkTreeModel> model_;
};

}  // namespace lcl
