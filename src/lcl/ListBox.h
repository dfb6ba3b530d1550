#pragma once
#include <memory>
#include <vector>

#include "lcl/ColumnFit.h"
#include "lcl/Control.h"
#include "lcl/StringListModel.h"

namespace lcl {

// A list of lines; each keeps its bytes, GTK shows a valid UTF-8 copy. A list
// of any length is filled at a cost that grows with its length alone.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    const std::vector<std::string>& Items() const { return lines_.Strings(); }
    void SetItems(std::vector<std::string> items);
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
