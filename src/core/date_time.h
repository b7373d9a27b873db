// The time types of the whole program: a date and clock time, the day number
// that every astronomical formula takes, and the summer-time rule.
#pragma once

#include <cstdint>

// A date and clock time, always month, day, year, hour, minute, second. The
// current moment is held in Greenwich time.
struct DateTime {
    int16_t month = 1;
    int16_t day = 1;
    int16_t year = 1980;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
};

inline bool operator==(const DateTime& a, const DateTime& b) {
    return a.month == b.month && a.day == b.day && a.year == b.year && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// Days since 1980 January 0.0 (1979 December 31 at 0h), time of day included.
using DayNumber = double;

enum class DaylightRule { Disabled, USA, European, Australian };

// Update modes of the simulated clock: 0 follows the system clock, 1..6 step
// by seconds, minutes, hours, days, months, years, 7 by sidereal days, 8 by
// lunar days; the rate is -60..60 units per step.
using UpdateMode = int16_t;
