#pragma once
#include <unordered_map>
#include <vector>

#include "lcl/Edit.h"

namespace lcl {

enum class TComboBoxStyle { csDropDown, csDropDownList };

// A drop-down list, editable (csDropDown) or list-only (csDropDownList).
// Items keep their bytes; GTK shows a valid UTF-8 copy of each.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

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

    bool SetProperty(const std::string& key, const std::string& value) override;
    bool BindEvent(const std::string& event, const THandler& handler) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnGetItems;

protected:
    void ColorChanged() override;
    void FontChanged() override;

private:
    void build();
    void refill();
    GtkEntry* entry() const;
    const std::unordered_map<std::string, size_t>& repaired() const;
    static void onComboChanged(GtkComboBox*, TComboBox* self);
    static void onPopupShown(GObject*, GParamSpec*, TComboBox* self);

    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    GtkWidget* combo_ = nullptr;
    TEntryText text_;
    std::vector<std::string> items_;
    bool sorted_ = false;
    mutable std::unordered_map<std::string, size_t> repaired_;
    mutable bool repairedStale_ = false;
};

// Case-insensitive order in the user's locale, on the shown copy of each text.
bool CollateBefore(const std::string& a, const std::string& b);
// The key of that order: a before b exactly when a's key is less than b's.
std::string CollationKey(const std::string& text);

}  // namespace lcl
