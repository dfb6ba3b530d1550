#include "lcl/Edit.h"

#include <algorithm>

#include "lcl/Text.h"

namespace lcl {

// ---- TEntryText ----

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

// ---- TEdit ----

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner),
      entry_(GTK_ENTRY(gtk_entry_new())),
      text_(entry_, [this] { Fire(OnChange); }) {
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(box), GTK_WIDGET(entry_));
    gtk_widget_show(GTK_WIDGET(entry_));
    Build(box, GTK_WIDGET(entry_), nullptr);
}

bool TEdit::ReadOnly() const { return !gtk_editable_get_editable(GTK_EDITABLE(entry_)); }

void TEdit::SetReadOnly(bool readOnly) { gtk_editable_set_editable(GTK_EDITABLE(entry_), !readOnly); }

void TEdit::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    gtk_entry_set_alignment(entry_, alignment == TAlignment::taCenter        ? 0.5f
                                    : alignment == TAlignment::taRightJustify ? 1.0f
                                                                              : 0.0f);
}

// GTK keeps an entry's frame at the height it asks for: it asks for the
// whole height of the edit.
void TEdit::BoundsChanged() {
    gtk_widget_set_size_request(GTK_WIDGET(entry_), 1, std::max(Height(), 1));
    TWinControl::BoundsChanged();
}

void TEdit::ColorChanged() { style::TextGround(GTK_WIDGET(entry_), Color()); }

void TEdit::FontChanged() { style::Text(GTK_WIDGET(entry_), Font(), true); }

}  // namespace lcl
