#pragma once
#include <map>
#include <string>
#include <vector>

#include <glib.h>

#include "lcl/Types.h"

// A property's value as a layout writes it, and the conversions of its text
// to the values the widgets' setters take. A text that does not convert is
// an error naming the property.
namespace lcl::property {

// One line of a component's group in a layout.
class Setting {
public:
    Setting(GKeyFile* keys, const char* group, const char* key);
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    // The value read as a list, items apart by ";".
    std::vector<std::string> List() const;

private:
    GKeyFile* keys_;
    std::string group_;
    std::string key_;
    std::string text_;
};

[[noreturn]] void Invalid(const Setting& setting);

inline std::string Text(const Setting& setting) { return setting.Text(); }
inline std::vector<std::string> List(const Setting& setting) { return setting.List(); }
int Integer(const Setting& setting);
bool Boolean(const Setting& setting);
// "$BBGGRR" or a colour name such as clWhite.
TColor Color(const Setting& setting);

// A conversion of the given names, each to its value.
template <class Value>
auto Names(std::map<std::string, Value> names) {
    return [names = std::move(names)](const Setting& setting) {
        auto it = names.find(setting.Text());
        if (it == names.end()) Invalid(setting);
        return it->second;
    };
}

}  // namespace lcl::property
