#include "rtl/Conversions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "rtl/Exceptions.h"

namespace rtl {

namespace {

// Takes the radix prefix off the front of digits and returns the radix.
int takeRadix(std::string_view& digits) {
    if (digits.starts_with('$')) {
        digits.remove_prefix(1);
        return 16;
    }
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        return 16;
    }
    if (digits.starts_with('&')) {
        digits.remove_prefix(1);
        return 8;
    }
    if (digits.starts_with('%')) {
        digits.remove_prefix(1);
        return 2;
    }
    return 10;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::string_view rest = text;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    const int radix = takeRadix(rest);

    // Unsigned, so that from_chars takes no sign of its own; out of range
    // for 64 bits is as invalid as out of range for 32.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, radix);
    const std::uint64_t limit =
        std::uint64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size() || magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(std::string_view text) {
    if (const std::optional<std::int32_t> value = TryStrToInt(text)) return *value;
    throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

}  // namespace rtl
