#include "lcl/private/EntryText.h"

#include "lcl/Text.h"

namespace lcl {

TEntryText::TEntryText(GtkEntry* entry, std::function<void()> changed)
    : entry_(entry), changed_(std::move(changed)), last_(gtk_entry_get_text(entry)) {
    // The text is never masked: a fixed masking character spares GTK a search
    // of the entry's font for one at each change of its style.
    gtk_entry_set_invisible_char(entry_, '*');
    signals_.Connect(entry_, "changed", G_CALLBACK(onChanged), this);
}

std::string TEntryText::Text() const { return gtk_entry_get_text(entry_); }

void TEntryText::SetText(const std::string& text) {
    std::string shown = DisplayText(text);
    if (maxLength_ > 0 && g_utf8_strlen(shown.c_str(), -1) > maxLength_)
        shown.resize(size_t(g_utf8_offset_to_pointer(shown.c_str(), maxLength_) - shown.c_str()));
    if (shown == Text()) return;
    gtk_entry_set_text(entry_, shown.c_str());
}

void TEntryText::SetMaxLength(int maxLength) {
    maxLength_ = maxLength;
    gtk_entry_set_max_length(entry_, maxLength);
}

// Only a text that differs from the last one reported counts as a change.
void TEntryText::onChanged(GtkEditable*, TEntryText* self) {
    std::string now = self->Text();
    if (now == self->last_) return;
    self->last_ = now;
    const std::function<void()> changed = self->changed_;  // the handler may free self
    changed();
}

}  // namespace lcl
