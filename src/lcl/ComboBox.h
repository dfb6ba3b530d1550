#pragma once
#include <unordered_map>
#include <vector>

#include "lcl/Control.h"

namespace lcl {

class TEntryText;

enum class TComboBoxStyle { csDropDown, csDropDownList };

// A drop-down list, editable (csDropDown) or list-only (csDropDownList).
// Items keep their bytes; GTK shows a valid UTF-8 copy of each.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    // Only before the box is placed in a parent.
    void SetStyle(TComboBoxStyle style);

    std::string Text() const;
    void SetText(const std::string& text);
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetMaxLength(int maxLength);
    void SetSorted(bool sorted);

    const std::vector<std::string>& Items() const { return items_; }
    void AddItem(const std::string& item);
    void ClearItems();
    void SetItems(const std::vector<std::string>& items);
    // Sorts once, by the given order of two items.
    void SortItems(const std::function<bool(const std::string&, const std::string&)>& before);

    // An editable box raises it as an edit does, for its entry: whenever the
    // entry's text changes, typed, chosen from the list or set by SetText or
    // SetItemIndex, and not for the text it already shows; rebuilding the
    // list leaves the entry's text and raises nothing.
    // A list-only box raises it whenever its text changes: a choice from the
    // list, SetItemIndex or SetText, and a rebuilt list (ClearItems,
    // SetItems, SortItems) that lost the chosen row, once, when the list is
    // whole again; never for the text it already shows.
    TNotifyEvent OnChange;
    // Comes each time the drop-down opens, as it shows the list.
    TNotifyEvent OnGetItems;

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    void build();
    void refill();
    void listTextMayHaveChanged();
    GtkEntry* entry() const;
    const std::unordered_map<std::string, size_t>& repaired() const;
    // What the box's signals call.
    struct Callbacks;

    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    GtkWidget* combo_ = nullptr;
    std::unique_ptr<TEntryText> text_;  // editable boxes
    std::string listText_;              // list-only boxes: the text last reported
    bool refilling_ = false;
    std::vector<std::string> items_;
    bool sorted_ = false;
    std::unique_ptr<SignalConnections> signals_;
    mutable std::unordered_map<std::string, size_t> repaired_;
    mutable bool repairedStale_ = false;
};

// Case-insensitive order in the user's locale, on the shown copy of each text.
bool CollateBefore(const std::string& a, const std::string& b);
// The key of that order: a before b exactly when a's key is less than b's.
std::string CollationKey(const std::string& text);

}  // namespace lcl
