#pragma once
#include <string>

#include "lcl/Types.h"

// Textual property values as layouts write them.
namespace lcl::property {

int Integer(const std::string& key, const std::string& value);
bool Boolean(const std::string& key, const std::string& value);
// "$BBGGRR" or a colour name such as clWhite.
TColor Color(const std::string& key, const std::string& value);

// Assigns the handler to the event when its kind fits.
template <class Event>
bool Bind(Event& event, const THandler& handler) {
    if (const Event* h = std::get_if<Event>(&handler)) {
        event = *h;
        return true;
    }
    return false;
}

}  // namespace lcl::property
