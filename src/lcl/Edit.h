#pragma once
#include "lcl/Control.h"
#include "lcl/EntryText.h"

namespace lcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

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
