/*
 * Checks StrToInt and TryStrToInt against one table, so the throwing form and the optional form
 * agree on every text, and checks IntToStr on 64-bit values.
 */
#include "rtl/Conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "rtl/Exceptions.h"

namespace {

struct StrToIntCase {
    const char* text;
    std::optional<std::int32_t> value;  // none: refused
};

// Leading spaces are taken but no tab or trailing space; a sign goes before the $, 0x, & or %
// prefix; & takes octal digits and % binary ones, as &8 and %102 are refused; hexadecimal stays
// within the signed 32-bit range, so $7FFFFFFF is the largest and $80000000 is refused.
const StrToIntCase kStrToIntCases[] = {
    {"7", 7},
    {" 7", 7},
    {"   007", 7},
    {"+7", 7},
    {"-7", -7},
    {"-0", 0},
    {"$1F", 31},
    {"0x1f", 31},
    {"0X1F", 31},
    {"-$1F", -31},
    {" -0x1f", -31},
    {"&17", 15},
    {"%101", 5},
    {"2147483647", 2147483647},
    {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"$7FFFFFFF", 2147483647},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"7 ", std::nullopt},
    {"\t7", std::nullopt},
    {"6a", std::nullopt},
    {"1.5", std::nullopt},
    {"- 7", std::nullopt},
    {"--7", std::nullopt},
    {"+-7", std::nullopt},
    {"-", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$-1", std::nullopt},
    {"$80000000", std::nullopt},
    {"$FFFFFFFF", std::nullopt},
    {"&8", std::nullopt},
    {"%102", std::nullopt},
};

TEST(StrToIntTest, AcceptsIntegersAndRefusesTheRest) {
    for (const StrToIntCase& c : kStrToIntCases) {
        SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
        // Each text is tried both ways; a refused one must raise EConvertError whose message
        // quotes the text, as in "6a" is an invalid integer.
        EXPECT_EQ(rtl::TryStrToInt(c.text), c.value);
        if (c.value) {
            EXPECT_EQ(rtl::StrToInt(c.text), *c.value);
            continue;
        }
        try {
            rtl::StrToInt(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("\"") + c.text + "\" is an invalid integer");
        }
    }
}

TEST(IntToStrTest, WritesPlainDecimal) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {2147483648, "2147483648"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    // The 64-bit minimum, whose magnitude no positive int64 holds, is still written whole.
    for (const auto& c : cases) EXPECT_EQ(rtl::IntToStr(c.value), c.text);
}

}  // namespace
