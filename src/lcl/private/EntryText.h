#pragma once
#include <functional>
#include <string>

#include <gtk/gtk.h>

#include "lcl/private/Signals.h"

namespace lcl {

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

}  // namespace lcl
