// Calendar and clock arithmetic: leap years, month lengths, the day number
// that every formula takes, the weekday, the three summer-time rules and the
// conversions between local civil time and Greenwich time.
#pragma once

#include <cstdint>

#include "core/date_time.h"

// The years the calendar supports. The day count is exact from 1901 to 2099;
// outside that it keeps the four-year leap rule of the model. Four-digit years
// keep every formatted date the same width, and stepping the clock holds the
// year inside this range.
constexpr int kFirstCalendarYear = 1000;
constexpr int kLastCalendarYear = 9999;

// A year as the day count reads it: below 1000 it is a two-digit year of the 1900s.
int fullYear(int year);

// 1 for a Gregorian leap year, else 0.
int isLeapYear(int year);

// Days in a month (1..12) of a year, 29 for February of a leap year; a
// two-digit year is one of the 1900s, as in the day count. A month outside
// 1..12 gives 31 so that no lookup leaves the table.
int monthLength(int month, int year);

// Days before the first of a month (1..12) in a common year; 0 outside 1..12.
int daysBeforeMonth(int month);

// Days since 1980 January 0.0 (1979 December 31 at 0h), time of day included.
// The whole years count every fourth year as leap (exact from 1901 to 2099,
// kept so outside); the year's own February follows the Gregorian rule. A
// day beyond the month's end is accepted and counts on.
DayNumber dayNumber(int month, int day, int year, int hour, int minute, int second);
DayNumber dayNumber(const DateTime& t);

// hour + minute/60 + second/3600.
double decimalHours(int hour, int minute, int second);

// 1 (Sunday) to 7 (Saturday), Gregorian.
int dayOfWeek(int month, int day, int year);

// The program's summer-time rule, fixed at start-up from the command line
// (USA until then); the forms without a rule argument use it.
void setProgramDaylightRule(DaylightRule rule);
DaylightRule programDaylightRule();

// 1 when summer time is in effect on the local date under the rule (or the
// program's rule), else 0. The test looks at the date alone; a two-digit
// year is one of the 1900s, as in the day count.
int isDaylightTime(int month, int day, int year, DaylightRule rule);
int isDaylightTime(int month, int day, int year);

// 1 when the program's zone (civil_zone.h; for the settings' zone, hours
// positive west) is on summer time at a Greenwich moment, else 0: the mark
// that tells the two passes of a repeated hour apart.
int summerTimeAtMoment(const DateTime& greenwich, int zone);

// The zone's offset on a local date in hours, positive west: local time +
// offset = Greenwich time. The settings' zone (hours, positive west) less
// the summer hour of the date; a zone standing in for it (civil_zone.h)
// gives its own offset at the date's noon.
double zoneHoursWestOnDate(int zone, int month, int day, int year);

// Brings an hour shifted by less than one day back into 0..23 and carries
// into the date.
void carryHours(int16_t& hour, int16_t& day, int16_t& month, int16_t& year);

// A date and an hour of the day, as the zone conversions give them (a
// two-digit year stays one).
struct DateHour {
    int16_t month = 1, day = 1, year = 1980, hour = 0;
    bool operator==(const DateHour&) const = default;
};

// Greenwich date and time to the local date and hour for the zone (hours,
// positive west) with the summer hour; returns the local decimal hours.
double greenwichToLocal(const DateTime& greenwich, int zone, DateHour& local);

// Local date and hour to the Greenwich date and hour. Both conversions use
// the program's zone (civil_zone.h): the settings' zone and rule unless
// another stands in for it.
DateHour localToGreenwich(const DateHour& local, int zone);
