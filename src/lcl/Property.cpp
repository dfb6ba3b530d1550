/*
 * Turns the text of a layout's property into an integer, a boolean or a colour, throwing
 * rtl::Exception naming the key and the value when the text does not parse.
 */
#include "lcl/Property.h"

#include <map>

#include "rtl/Conversions.h"
#include "rtl/Exceptions.h"

namespace lcl::property {

namespace {
[[noreturn]] void invalid(const std::string& key, const std::string& value) {
    throw rtl::Exception("Invalid value \"" + value + "\" for " + key);
}
}  // namespace

int Integer(const std::string& key, const std::string& value) {
    try {
        return rtl::StrToInt(value);
    } catch (const rtl::EConvertError&) {
        invalid(key, value);
    }
}

bool Boolean(const std::string& key, const std::string& value) {
    // Only these exact spellings are accepted; case matters.
    if (value == "True") return true;
    if (value == "False") return false;
    invalid(key, value);
}

TColor Color(const std::string& key, const std::string& value) {
    static const std::map<std::string, TColor> named = {
        {"clBlack", clBlack}, {"clWhite", clWhite}, {"clRed", clRed},
        {"clLime", clLime},   {"clBlue", clBlue},   {"clGreen", clGreen},
        {"clAqua", clAqua},   {"clMaroon", clMaroon}, {"clNavy", clNavy},
        {"clPurple", clPurple}, {"clDefault", clDefault}};
    if (auto it = named.find(value); it != named.end()) return it->second;
    // The whole text, '$' included, goes to Integer, whose failure reports under the same key.
    if (!value.empty() && value[0] == '$') return TColor(Integer(key, value));
    invalid(key, value);
}

}  // namespace lcl::property
