#pragma once
#include <functional>
#include <string>

namespace lcl {

// The plain information box: information icon, the text (CR breaks lines),
// one OK button, modal, centred, titled with the program's name.
void ShowMessage(const std::string& text);

// The default error box: the message, OK to go on, Cancel to end the program.
// OK is the default and holds the focus; Escape and closing the box go on.
void ShowException(const std::string& message);

// Tests capture the boxes here instead of opening modal dialogs.
using MessageSink = std::function<void(const std::string&)>;
void SetMessageSink(MessageSink sink);
void SetErrorSink(MessageSink sink);

}  // namespace lcl
