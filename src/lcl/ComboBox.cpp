#include "lcl/ComboBox.h"

#include <algorithm>
#include <sstream>

#include "lcl/Property.h"
#include "lcl/Text.h"
#include "rtl/Exceptions.h"

namespace lcl {

std::string CollationKey(const std::string& text) {
    gchar* up = g_utf8_strup(DisplayText(text).c_str(), -1);
    gchar* key = g_utf8_collate_key(up, -1);
    std::string k(key);
    g_free(key);
    g_free(up);
    return k;
}

bool CollateBefore(const std::string& a, const std::string& b) {
    return CollationKey(a) < CollationKey(b);
}

namespace {

// Each text's key is made once, not at each comparison.
void sortByCollation(std::vector<std::string>& texts) {
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) keys.emplace_back(CollationKey(texts[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const auto& key : keys) sorted.push_back(std::move(texts[key.second]));
    texts = std::move(sorted);
}

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), text_(OnChange) { build(); }

void TComboBox::build() {
    GtkWidget* box = gtk_event_box_new();
    combo_ = style_ == TComboBoxStyle::csDropDown ? gtk_combo_box_entry_new_text()
                                                  : gtk_combo_box_new_text();
    if (style_ == TComboBoxStyle::csDropDown) style::ListPopup(combo_);
    gtk_container_add(GTK_CONTAINER(box), combo_);
    gtk_widget_show(combo_);
    GtkWidget* focus = combo_;
    if (GtkEntry* e = entry()) {
        text_.Attach(e, this);
        focus = GTK_WIDGET(e);
    } else {
        g_signal_connect(combo_, "changed", G_CALLBACK(onComboChanged), this);
    }
    g_signal_connect(combo_, "notify::popup-shown", G_CALLBACK(onPopupShown), this);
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
    g_object_set_data(G_OBJECT(Handle()), "lcl-control", nullptr);
    gtk_widget_destroy(Handle());
    g_object_unref(Handle());
    build();
}

// An item that is valid UTF-8 shows its own bytes; the others show a
// repaired copy, kept here with the first item that shows it.
const std::unordered_map<std::string, size_t>& TComboBox::repaired() const {
    if (repairedStale_) {
        repaired_.clear();
        for (size_t i = 0; i < items_.size(); ++i)
            if (!g_utf8_validate(items_[i].data(), gssize(items_[i].size()), nullptr))
                repaired_.emplace(DisplayText(items_[i]), i);
        repairedStale_ = false;
    }
    return repaired_;
}

std::string TComboBox::Text() const {
    if (GtkEntry* e = entry()) {
        const std::string shown = gtk_entry_get_text(e);
        auto it = repaired().find(shown);
        if (it == repaired().end()) return shown;
        const auto first = items_.begin() + std::ptrdiff_t(it->second);
        return std::find(items_.begin(), first, shown) != first ? shown : *first;
    }
    int i = ItemIndex();
    return i >= 0 ? items_[size_t(i)] : std::string();
}

void TComboBox::SetText(const std::string& text) {
    if (entry()) {
        text_.SetText(text);
        return;
    }
    auto it = std::find(items_.begin(), items_.end(), text);
    SetItemIndex(it == items_.end() ? -1 : int(it - items_.begin()));
}

int TComboBox::ItemIndex() const {
    if (GtkEntry* e = entry()) {
        const std::string shown = gtk_entry_get_text(e);
        size_t at = size_t(std::find(items_.begin(), items_.end(), shown) - items_.begin());
        if (auto it = repaired().find(shown); it != repaired().end()) at = std::min(at, it->second);
        return at < items_.size() ? int(at) : -1;
    }
    return gtk_combo_box_get_active(GTK_COMBO_BOX(combo_));
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) return;
    if (entry()) {
        text_.SetText(index < 0 ? std::string() : items_[size_t(index)]);
        return;
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), index);
}

void TComboBox::SetMaxLength(int maxLength) {
    if (entry()) text_.SetMaxLength(maxLength);
}

void TComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (!sorted_) return;
    sortByCollation(items_);
    refill();
}

// The box is emptied while it watches its list, so that a list-only box
// reports the loss of its choice, and filled while it does not: each row
// it sees added costs it more the longer the list.
void TComboBox::refill() {
    GtkComboBox* box = GTK_COMBO_BOX(combo_);
    GtkListStore* store = GTK_LIST_STORE(gtk_combo_box_get_model(box));
    gtk_list_store_clear(store);
    g_object_ref(store);
    gtk_combo_box_set_model(box, nullptr);
    GtkTreeIter row;
    for (size_t i = 0; i < items_.size(); ++i)
        gtk_list_store_insert_with_values(store, &row, int(i), 0, DisplayText(items_[i]).c_str(), -1);
    gtk_combo_box_set_model(box, GTK_TREE_MODEL(store));
    g_object_unref(store);
    repairedStale_ = true;
}

void TComboBox::AddItem(const std::string& item) {
    auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item, CollateBefore)
                      : items_.end();
    gtk_combo_box_insert_text(GTK_COMBO_BOX(combo_), int(at - items_.begin()),
                              DisplayText(item).c_str());
    items_.insert(at, item);
    repairedStale_ = true;
}

void TComboBox::ClearItems() {
    items_.clear();
    refill();
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    if (sorted_) sortByCollation(items_);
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

void TComboBox::onComboChanged(GtkComboBox*, TComboBox* self) { self->Fire(self->OnChange); }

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
