#pragma once
#include "lcl/Control.h"

namespace lcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The text of a single-line entry, shared by edits and the entry of
// editable combo boxes: a maximum length that also cuts texts set by the
// program, and a report each time the text really changes.
class TEntryText {
public:
    // changed runs after each change of the entry's text, typed or set.
    TEntryText(GtkEntry* entry, std::function<void()> changed);
    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

private:
    static void onChanged(GtkEditable*, TEntryText* self);

    GtkEntry* entry_;
    std::function<void()> changed_;
    std::string last_;
    int maxLength_ = 0;
    SignalConnections signals_;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    std::string Text() const { return text_.Text(); }
    void SetText(const std::string& text) { text_.SetText(text); }
    int MaxLength() const { return text_.MaxLength(); }
    void SetMaxLength(int maxLength) { text_.SetMaxLength(maxLength); }
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);


    // Comes whenever the text changes: typed, pasted or erased, set by
    // SetText, or cut by SetMaxLength; not when SetText gives the text the
    // edit already holds (after the cut to the maximum length).
    TNotifyEvent OnChange;

protected:
    void BoundsChanged() override;
    void ColorChanged() override;
    void FontChanged() override;

private:
    GtkEntry* entry_;
    TEntryText text_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace lcl
