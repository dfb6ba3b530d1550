#pragma once
#include <vector>

#include "lcl/Control.h"

namespace lcl {

// A list of lines; each keeps its bytes, GTK shows a valid UTF-8 copy.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    const std::vector<std::string>& Items() const { return items_; }
    void AddItem(const std::string& item);
    void ClearItems();

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    GtkTreeView* view_;
    GtkListStore* store_;
    std::vector<std::string> items_;
};

}  // namespace lcl
