#pragma once
#include "lcl/Control.h"

namespace lcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Shared by single-line edits and the entry of editable combo boxes: a
// maximum length that also cuts texts set by the program, and a change
// event that comes only when the text really changes.
class TEntryText {
public:
    explicit TEntryText(TNotifyEvent& onChange) : onChange_(onChange) {}
    void Attach(GtkEntry* entry, TControl* sender);
    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

private:
    static void onChanged(GtkEditable*, TEntryText* self);

    TNotifyEvent& onChange_;
    GtkEntry* entry_ = nullptr;
    TControl* sender_ = nullptr;
    std::string last_;
    int maxLength_ = 0;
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

    bool SetProperty(const std::string& key, const std::string& value) override;
    bool BindEvent(const std::string& event, const THandler& handler) override;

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
