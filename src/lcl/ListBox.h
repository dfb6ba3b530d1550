#pragma once
#include "lcl/Control.h"
#include "rtl/TextLines.h"

namespace lcl {

// A list of lines; each keeps its bytes, the list shows a valid UTF-8 copy,
// cut when the line is many times wider than the list. Lines of any number
// and length are kept and shown at a cost that grows with their bytes alone.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    const rtl::TextLines& Items() const { return lines_; }
    void SetItems(rtl::TextLines items);
    void ClearItems() { SetItems({}); }
    // The widget that draws the lines, inside the frame and scroll bars.
    GtkWidget* View() const { return view_; }

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    GtkWidget* view_;
    rtl::TextLines lines_;
};

}  // namespace lcl
