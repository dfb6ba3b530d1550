/*
 * Checks ShortDate's day-month-two-digit-year form, and that DateToday matches GLib's local date
 * in that same form whichever of several locales is set.
 */
#include "rtl/Dates.h"

#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using ::testing::AnyOf;
using ::testing::Eq;

TEST(ShortDateTest, DropsLeadingZerosAndKeepsTwoYearDigits) {
    EXPECT_EQ(rtl::ShortDate(5, 3, 2012), "5-3-12");
    EXPECT_EQ(rtl::ShortDate(25, 12, 2009), "25-12-09");
    EXPECT_EQ(rtl::ShortDate(1, 1, 2000), "1-1-00");
}

std::string LocalDateFromGLib() {
    GDateTime* now = g_date_time_new_now_local();
    // The format drops the leading zeros of day and month, as ShortDate does, and keeps two digits
    // of the year.
    gchar* text = g_date_time_format(now, "%-d-%-m-%y");
    std::string date = text;
    g_free(text);
    g_date_time_unref(now);
    return date;
}

class DateTodayTest : public ::testing::TestWithParam<const char*> {
protected:
    // Restores the C locale so that one case's locale does not carry into later tests.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(DateTodayTest, IsTheLocalDate) {
    if (!std::setlocale(LC_ALL, GetParam()))
        GTEST_SKIP() << "locale " << GetParam() << " is not installed";
    // Read before and after, should midnight pass in between.
    const std::string before = LocalDateFromGLib();
    const std::string today = rtl::DateToday();
    const std::string after = LocalDateFromGLib();
    EXPECT_THAT(today, AnyOf(Eq(before), Eq(after)));
}

INSTANTIATE_TEST_SUITE_P(Locales, DateTodayTest, ::testing::Values("C", "fr_FR.UTF-8", "C.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // fr_FR.UTF-8 becomes fr_FR_UTF_8.
                             for (char& c : name)
                                 if (!g_ascii_isalnum(c)) c = '_';
                             return name;
                         });

}  // namespace
