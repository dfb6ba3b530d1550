#include "lcl/ComboBox.h"

#include <algorithm>
#include <sstream>

#include "lcl/Property.h"
#include "lcl/Text.h"
#include "rtl/Exceptions.h"

namespace lcl {

bool CollateBefore(const std::string& a, const std::string& b) {
    auto folded = [](const std::string& s) {
        return owned::Take(g_utf8_strup(DisplayText(s).c_str(), -1));
    };
    return g_utf8_collate(folded(a).c_str(), folded(b).c_str()) < 0;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) { build(); }

// A box built again lets its handlers on the old widgets go before they do.
void TComboBox::build() {
    signals_.Clear();
    text_.reset();
    listText_.clear();
    GtkWidget* box = gtk_event_box_new();
    combo_ = style_ == TComboBoxStyle::csDropDown ? gtk_combo_box_entry_new_text()
                                                  : gtk_combo_box_new_text();
    gtk_container_add(GTK_CONTAINER(box), combo_);
    gtk_widget_show(combo_);
    GtkWidget* focus = combo_;
    if (GtkEntry* e = entry()) {
        text_.emplace(e, [this] { Fire(OnChange); });
        focus = GTK_WIDGET(e);
    } else {
        signals_.Connect(combo_, "changed", G_CALLBACK(onComboChanged), this);
    }
    signals_.Connect(combo_, "notify::popup-shown", G_CALLBACK(onPopupShown), this);
    Build(box, focus, nullptr);
}

GtkEntry* TComboBox::entry() const {
    if (style_ != TComboBoxStyle::csDropDown) return nullptr;
    return GTK_ENTRY(gtk_bin_get_child(GTK_BIN(combo_)));
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style == style_) return;
    if (Parent()) throw rtl::Exception("The style of " + Name() + " cannot change once placed");
    style_ = style;
    // The first widget was never shown: make the one of the new style.
    build();
}

std::string TComboBox::Text() const {
    if (text_) {
        const std::string shown = text_->Text();
        for (const std::string& item : items_)
            if (DisplayText(item) == shown) return item;
        return shown;
    }
    int i = ItemIndex();
    return i >= 0 ? items_[size_t(i)] : std::string();
}

void TComboBox::SetText(const std::string& text) {
    if (text_) {
        text_->SetText(text);
        return;
    }
    auto it = std::find(items_.begin(), items_.end(), text);
    SetItemIndex(it == items_.end() ? -1 : int(it - items_.begin()));
}

int TComboBox::ItemIndex() const {
    if (text_) {
        const std::string shown = text_->Text();
        for (size_t i = 0; i < items_.size(); ++i)
            if (DisplayText(items_[i]) == shown) return int(i);
        return -1;
    }
    return gtk_combo_box_get_active(GTK_COMBO_BOX(combo_));
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) return;
    if (text_) {
        text_->SetText(index < 0 ? std::string() : items_[size_t(index)]);
        return;
    }
    const auto kept = owned::Keep(combo_);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), index);
}

void TComboBox::SetMaxLength(int maxLength) {
    if (text_) text_->SetMaxLength(maxLength);
}

void TComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) SortItems(CollateBefore);
}

// GTK 2 reports a change with every row deleted while no row is chosen, the
// chosen row's own deletion included; the box reports its text once, when
// the list is whole again.
void TComboBox::refill() {
    refilling_ = true;
    GtkListStore* store = GTK_LIST_STORE(gtk_combo_box_get_model(GTK_COMBO_BOX(combo_)));
    gtk_list_store_clear(store);
    for (const std::string& item : items_)
        gtk_combo_box_append_text(GTK_COMBO_BOX(combo_), DisplayText(item).c_str());
    refilling_ = false;
    listTextMayHaveChanged();
}

void TComboBox::AddItem(const std::string& item) {
    auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item, CollateBefore)
                      : items_.end();
    gtk_combo_box_insert_text(GTK_COMBO_BOX(combo_), int(at - items_.begin()),
                              DisplayText(item).c_str());
    items_.insert(at, item);
}

void TComboBox::ClearItems() {
    items_.clear();
    refill();
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    if (sorted_) std::stable_sort(items_.begin(), items_.end(), CollateBefore);
    refill();
}

void TComboBox::SortItems(
    const std::function<bool(const std::string&, const std::string&)>& before) {
    std::stable_sort(items_.begin(), items_.end(), before);
    refill();
}

// A list-only box shows its text on a button of its own, which has the
// colour; an editable one shows it in its entry.
void TComboBox::ColorChanged() {
    if (GtkEntry* e = entry()) {
        style::TextGround(GTK_WIDGET(e), Color());
        return;
    }
    gtk_container_forall(GTK_CONTAINER(combo_), [](GtkWidget* part, gpointer self) {
        if (GTK_IS_BUTTON(part)) style::Face(part, static_cast<TComboBox*>(self)->Color());
    }, this);
}

void TComboBox::FontChanged() {
    if (GtkEntry* e = entry()) style::Text(GTK_WIDGET(e), Font(), true);
    else style::Cells(GTK_CELL_LAYOUT(combo_), Font());
}

void TComboBox::listTextMayHaveChanged() {
    if (text_) return;
    std::string now = Text();
    if (now == listText_) return;
    listText_ = std::move(now);
    Fire(OnChange);
}

void TComboBox::onComboChanged(GtkComboBox*, TComboBox* self) {
    if (!self->refilling_) self->listTextMayHaveChanged();
}

void TComboBox::onPopupShown(GObject* combo, GParamSpec*, TComboBox* self) {
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, nullptr);
    if (shown) self->Fire(self->OnGetItems);
}

bool TComboBox::SetProperty(const std::string& key, const std::string& value) {
    if (key == "Style" && (value == "csDropDown" || value == "csDropDownList"))
        SetStyle(value == "csDropDown" ? TComboBoxStyle::csDropDown
                                       : TComboBoxStyle::csDropDownList);
    else if (key == "Text") SetText(value);
    else if (key == "MaxLength") SetMaxLength(property::Integer(key, value));
    else if (key == "Sorted") SetSorted(property::Boolean(key, value));
    else if (key == "ItemIndex") SetItemIndex(property::Integer(key, value));
    else if (key == "Items") {
        std::vector<std::string> items;
        std::istringstream lines(value);
        for (std::string line; std::getline(lines, line);) items.push_back(line);
        SetItems(items);
    } else return TWinControl::SetProperty(key, value);
    return true;
}

bool TComboBox::BindEvent(const std::string& event, const THandler& handler) {
    if (event == "OnChange") return property::Bind(OnChange, handler);
    if (event == "OnGetItems") return property::Bind(OnGetItems, handler);
    return TWinControl::BindEvent(event, handler);
}

}  // namespace lcl
