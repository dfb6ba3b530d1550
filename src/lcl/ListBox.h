#pragma once
#include <memory>

#include "lcl/ColumnFit.h"
#include "lcl/Control.h"
#include "lcl/StringListModel.h"

namespace lcl {

// A list of lines; each keeps its bytes, GTK shows a valid UTF-8 copy, cut
// when the line is many times wider than the list. Lines of any number and
// length are kept and shown at a cost that grows with their bytes alone.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    const rtl::TextLines& Items() const { return lines_.Strings(); }
    void SetItems(rtl::TextLines items);
    void ClearItems() { SetItems({}); }

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    GtkTreeView* view_;
    StringListModel lines_;
    std::unique_ptr<ColumnFit> fit_;
};

}  // namespace lcl
