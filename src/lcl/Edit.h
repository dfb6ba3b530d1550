#pragma once
#include "lcl/Control.h"

namespace lcl {

class TEntryText;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const;
    void SetMaxLength(int maxLength);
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
    std::unique_ptr<TEntryText> text_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace lcl
