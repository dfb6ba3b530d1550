/*
 * Builds short date strings, with today's taken from the local clock.
 */
#include "rtl/Dates.h"

#include <ctime>

namespace rtl {

std::string ShortDate(int day, int month, int year) {
    // 2005 gives 5, which is padded below to "05".
    const int twoDigitYear = year % 100;
    return std::to_string(day) + "-" + std::to_string(month) + "-" +
           (twoDigitYear < 10 ? "0" : "") + std::to_string(twoDigitYear);
}

std::string DateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // In tm, months count from 0 and years from 1900.
    localtime_r(&now, &local);
    return ShortDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

}  // namespace rtl
