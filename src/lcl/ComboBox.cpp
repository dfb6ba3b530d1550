/*
 * Wraps a GTK text combo box, either editable (csDropDown, with an entry) or list-only. The raw
 * bytes of each item stay in items_, while the GTK list shows DisplayText copies. Text and
 * ItemIndex map what the widget shows back to raw items, using repaired() for items whose bytes
 * are not valid UTF-8. Bulk changes go through refill, which detaches the model while rewriting
 * it. A list-only box fires OnChange only when its text differs from the last one reported, and
 * opening the popup fires OnGetItems.
 */
#include "lcl/ComboBox.h"

#include <algorithm>

#include <gtk/gtk.h>

#include "lcl/Text.h"
#include "lcl/private/EntryText.h"
#include "lcl/private/Owners.h"
#include "lcl/private/Signals.h"
#include "lcl/private/Style.h"
#include "rtl/Exceptions.h"

namespace lcl {

// Upper-casing before keying makes the order ignore case: "apple" and "APPLE" get the same key.
std::string CollationKey(const std::string& text) {
    return owned::Take(g_utf8_collate_key(
        owned::Take(g_utf8_strup(DisplayText(text).c_str(), -1)).c_str(), -1));
}

bool CollateBefore(const std::string& a, const std::string& b) {
    return CollationKey(a) < CollationKey(b);
}

namespace {

// Each text's key is made once, not at each comparison.
void sortByCollation(std::vector<std::string>& texts) {
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(texts.size());
    // Pairing each key with its original index lets stable_sort keep equal-keyed items in input
    // order, after which the strings are moved into place rather than copied.
    for (size_t i = 0; i < texts.size(); ++i) keys.emplace_back(CollationKey(texts[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const auto& key : keys) sorted.push_back(std::move(texts[key.second]));
    texts = std::move(sorted);
}

}  // namespace

struct TComboBox::Callbacks {
    static void onComboChanged(GtkComboBox*, TComboBox* self);
    static void onPopupShown(GObject* combo, GParamSpec*, TComboBox* self);
};

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner), signals_(std::make_unique<SignalConnections>()) {
    build();
}

TComboBox::~TComboBox() = default;

// A box built again lets its handlers on the old widgets go before they do.
void TComboBox::build() {
    // Old connections are dropped first, so no handler runs on widgets being replaced; listText_
    // is emptied, so later comparisons start from an empty text.
    signals_->Clear();
    text_.reset();
    listText_.clear();
    GtkWidget* box = gtk_event_box_new();
    combo_ = style_ == TComboBoxStyle::csDropDown ? gtk_combo_box_entry_new_text()
                                                  : gtk_combo_box_new_text();
    if (style_ == TComboBoxStyle::csDropDown) style::ListPopup(combo_);
    gtk_container_add(GTK_CONTAINER(box), combo_);
    gtk_widget_show(combo_);
    GtkWidget* focus = combo_;
    // An editable box reports changes through its entry text watcher; a list-only box reports them
    // through the combo's changed signal.
    if (GtkEntry* e = entry()) {
        text_ = std::make_unique<TEntryText>(e, [this] { Fire(OnChange); });
        focus = GTK_WIDGET(e);
    } else {
        signals_->Connect(combo_, "changed", G_CALLBACK(Callbacks::onComboChanged), this);
    }
    signals_->Connect(combo_, "notify::popup-shown", G_CALLBACK(Callbacks::onPopupShown), this);
    Build(box, focus, nullptr);
}

GtkEntry* TComboBox::entry() const {
    if (style_ != TComboBoxStyle::csDropDown) return nullptr;
    return GTK_ENTRY(gtk_bin_get_child(GTK_BIN(combo_)));
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style == style_) return;
    // A placed box throws instead of rebuilding; an unplaced one is rebuilt at once.
    if (Parent()) throw rtl::Exception("The style of " + Name() + " cannot change once placed");
    style_ = style;
    // The first widget was never shown: make the one of the new style.
    build();
}

// An item that is valid UTF-8 shows its own bytes; the others show a
// repaired copy, kept here with the first item that shows it.
const std::unordered_map<std::string, size_t>& TComboBox::repaired() const {
    // The map is rebuilt only when asked for after items change; emplace keeps the first index
    // when several items repair to the same text.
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
    if (text_) {
        const std::string shown = text_->Text();
        auto it = repaired().find(shown);
        if (it == repaired().end()) return shown;
        const auto first = items_.begin() + std::ptrdiff_t(it->second);
        // find looks only at items before the repaired one. A valid item with the same text there
        // wins; otherwise the raw bytes of the repaired item are returned.
        return std::find(items_.begin(), first, shown) != first ? shown : *first;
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
        // at becomes items_.size() when no item matches. A smaller repaired index takes over, and
        // any value still out of range gives -1.
        size_t at = size_t(std::find(items_.begin(), items_.end(), shown) - items_.begin());
        if (auto it = repaired().find(shown); it != repaired().end()) at = std::min(at, it->second);
        return at < items_.size() ? int(at) : -1;
    }
    return gtk_combo_box_get_active(GTK_COMBO_BOX(combo_));
}

void TComboBox::SetItemIndex(int index) {
    // Indexes out of range are ignored; -1 clears the entry text or the selection.
    if (index < -1 || index >= int(items_.size())) return;
    if (text_) {
        text_->SetText(index < 0 ? std::string() : items_[size_t(index)]);
        return;
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), index);
}

void TComboBox::SetMaxLength(int maxLength) {
    if (text_) text_->SetMaxLength(maxLength);
}

void TComboBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (!sorted_) return;
    sortByCollation(items_);
    refill();
}

// The list is rebuilt while the box does not watch it: each row it sees come
// costs it more the longer the list. A list-only box then reports its text
// once, if the rebuilt list changed it.
void TComboBox::refill() {
    refilling_ = true;
    GtkComboBox* box = GTK_COMBO_BOX(combo_);
    // A reference is taken on the model before it is unset from the box, so the store survives
    // while detached.
    const owned::Object<GtkTreeModel> list(GTK_TREE_MODEL(g_object_ref(gtk_combo_box_get_model(box))));
    GtkListStore* store = GTK_LIST_STORE(list.get());
    gtk_combo_box_set_model(box, nullptr);
    gtk_list_store_clear(store);
    GtkTreeIter row;
    for (size_t i = 0; i < items_.size(); ++i)
        gtk_list_store_insert_with_values(store, &row, int(i), 0, DisplayText(items_[i]).c_str(), -1);
    gtk_combo_box_set_model(box, list.get());
    // Items may have moved, so the indexes in the repaired map are stale.
    repairedStale_ = true;
    refilling_ = false;
    listTextMayHaveChanged();
}

void TComboBox::AddItem(const std::string& item) {
    // upper_bound puts a new item after any items with an equal key, matching the order the stable
    // sort gives.
    auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item, CollateBefore)
                      : items_.end();
    // The GTK row goes in at the same index as the raw item, so the two lists stay aligned.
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
    // sorted_ is left as it is, so a later AddItem on a sorted box still inserts by collation.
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
    // forall also reaches internal children, which is how the box's own button is found.
    gtk_container_forall(GTK_CONTAINER(combo_), [](GtkWidget* part, gpointer self) {
        if (GTK_IS_BUTTON(part)) style::Face(part, static_cast<TComboBox*>(self)->Color());
    }, this);
}

void TComboBox::FontChanged() {
    if (GtkEntry* e = entry()) style::Text(GTK_WIDGET(e), Font(), true);
    else style::Cells(GTK_CELL_LAYOUT(combo_), Font());
}

void TComboBox::listTextMayHaveChanged() {
    // An editable box fires OnChange from its entry watcher instead.
    if (text_) return;
    std::string now = Text();
    if (now == listText_) return;
    listText_ = std::move(now);
    Fire(OnChange);
}

void TComboBox::Callbacks::onComboChanged(GtkComboBox*, TComboBox* self) {
    // Changes during refill are ignored; refill checks the text once at its end.
    if (!self->refilling_) self->listTextMayHaveChanged();
}

void TComboBox::Callbacks::onPopupShown(GObject* combo, GParamSpec*, TComboBox* self) {
    gboolean shown = FALSE;
    // The notification comes both when the popup opens and when it closes; only opening fires
    // OnGetItems.
    g_object_get(combo, "popup-shown", &shown, nullptr);
    if (shown) self->Fire(self->OnGetItems);
}

}  // namespace lcl
