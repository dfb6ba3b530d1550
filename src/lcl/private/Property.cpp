/*
 * Reads a key file entry's text once, at construction, and converts it: integers through
 * rtl::StrToInt, booleans only from exactly "True" or "False", colours from a fixed name table or
 * a number starting with "$". Any text that fails ends in Invalid, which throws an rtl::Exception
 * quoting the text and the key.
 */
#include "lcl/private/Property.h"

#include "lcl/private/Owners.h"
#include "rtl/Conversions.h"
#include "rtl/Exceptions.h"

namespace lcl::property {

Setting::Setting(GKeyFile* keys, const char* group, const char* key)
    : keys_(keys),
      group_(group),
      key_(key),
      text_(owned::Take(g_key_file_get_string(keys, group, key, nullptr))) {}

std::vector<std::string> Setting::List() const {
    const owned::Strings items(
        g_key_file_get_string_list(keys_, group_.c_str(), key_.c_str(), nullptr, nullptr));
    std::vector<std::string> list;
    // A missing key gives null items and so an empty list.
    for (gchar** i = items.get(); i && *i; ++i) list.emplace_back(*i);
    return list;
}

void Invalid(const Setting& setting) {
    throw rtl::Exception("Invalid value \"" + setting.Text() + "\" for " + setting.Key());
}

int Integer(const Setting& setting) {
    try {
        return rtl::StrToInt(setting.Text());
    } catch (const rtl::EConvertError&) {
        Invalid(setting);
    }
}

bool Boolean(const Setting& setting) {
    if (setting.Text() == "True") return true;
    if (setting.Text() == "False") return false;
    Invalid(setting);
}

TColor Color(const Setting& setting) {
    static const std::map<std::string, TColor> named = {
        {"clBlack", clBlack}, {"clWhite", clWhite}, {"clRed", clRed},
        {"clLime", clLime},   {"clBlue", clBlue},   {"clGreen", clGreen},
        {"clAqua", clAqua},   {"clMaroon", clMaroon}, {"clNavy", clNavy},
        {"clPurple", clPurple}, {"clDefault", clDefault}};
    if (auto it = named.find(setting.Text()); it != named.end()) return it->second;
    // The whole text, "$" included, goes to Integer; a text StrToInt rejects ends in Invalid.
    if (setting.Text().starts_with('$')) return TColor(Integer(setting));
    Invalid(setting);
}

}  // namespace lcl::property
