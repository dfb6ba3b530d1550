#pragma once
#include <string>

namespace rtl {

// Day and month without leading zero, two-digit year, "-" between: 5-3-12.
// Independent of the locale.
std::string ShortDate(int day, int month, int year);

// Today's date, local time, in the short form above.
std::string DateToday();

}  // namespace rtl
