/*
 * Wraps a single-line GTK entry as an edit control. The entry sits inside an event box, and both
 * are handed to Build. Text, maximum length and change notification go through a TEntryText
 * helper, which calls back into OnChange. Read-only state and alignment are set on the entry
 * directly, and the colour and font hooks style the entry, not the box.
 */
#include "lcl/Edit.h"

#include <algorithm>

#include <gtk/gtk.h>

#include "lcl/private/EntryText.h"
#include "lcl/private/Style.h"

namespace lcl {

// entry_ is declared before text_, so the entry already exists when the helper is given it. The
// lambda sends every change the helper reports to OnChange through Fire.
TEdit::TEdit(TComponent* owner)
    : TWinControl(owner),
      entry_(GTK_ENTRY(gtk_entry_new())),
      text_(std::make_unique<TEntryText>(entry_, [this] { Fire(OnChange); })) {
    GtkWidget* box = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(box), GTK_WIDGET(entry_));
    gtk_widget_show(GTK_WIDGET(entry_));
    Build(box, GTK_WIDGET(entry_), nullptr);
}

TEdit::~TEdit() = default;

std::string TEdit::Text() const { return text_->Text(); }

void TEdit::SetText(const std::string& text) { text_->SetText(text); }

int TEdit::MaxLength() const { return text_->MaxLength(); }

void TEdit::SetMaxLength(int maxLength) { text_->SetMaxLength(maxLength); }

bool TEdit::ReadOnly() const { return !gtk_editable_get_editable(GTK_EDITABLE(entry_)); }

void TEdit::SetReadOnly(bool readOnly) { gtk_editable_set_editable(GTK_EDITABLE(entry_), !readOnly); }

void TEdit::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // taCenter gives 0.5 and taRightJustify 1.0 of the free space; taLeftJustify, or any other
    // value, gives 0.0.
    gtk_entry_set_alignment(entry_, alignment == TAlignment::taCenter        ? 0.5f
                                    : alignment == TAlignment::taRightJustify ? 1.0f
                                                                              : 0.0f);
}

// GTK keeps an entry's frame at the height it asks for: it asks for the
// whole height of the edit.
void TEdit::BoundsChanged() {
    // The request is 1 pixel wide and as tall as the edit, kept at 1 or more: a height of 0 or -5
    // asks for 1.
    gtk_widget_set_size_request(GTK_WIDGET(entry_), 1, std::max(Height(), 1));
    TWinControl::BoundsChanged();
}

void TEdit::ColorChanged() { style::TextGround(GTK_WIDGET(entry_), Color()); }

void TEdit::FontChanged() { style::Text(GTK_WIDGET(entry_), Font(), true); }

}  // namespace lcl
