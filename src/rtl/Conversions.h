#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// Optional leading blanks, optional sign, then decimal digits, or hexadecimal
// after "$" or "0x", octal after "&", binary after "%"; the value must fit in
// 32 bits. Anything else raises EConvertError "\"<text>\" is an invalid integer".
std::int32_t StrToInt(std::string_view text);
// The same conversion, with no value for a text that StrToInt refuses.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

}  // namespace rtl
