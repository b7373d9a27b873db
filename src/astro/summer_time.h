// Summer time under the program's rules (the laws of summer_time_laws.h):
// the law of a year, the switching dates, and whether summer time is in
// force on a date or at an instant.
#pragma once

#include <cstdint>

#include "astro/summer_time_laws.h"

// The law of the rule for a year (four digits), or nullptr when the rule
// has none then (disabled, or before 1967).
const SummerTimeLaw* summerTimeLaw(DaylightRule rule, int year);

// The day of the month of a switch's Sunday in a year.
int switchDay(const SummerSwitch& s, int year);

// Whether the date falls in the law's summer: from the start date up to and
// excluding the end date (the reverse across the new year for a southern
// law), the hours of the changes set aside.
bool summerOnDate(const SummerTimeLaw& law, int month, int day, int year);

// The Greenwich instants (civilSeconds) at which summer time starts and ends
// in a year for a zone whose standard time is zoneMinutesWest behind
// Greenwich (positive west).
struct SummerSwitchInstants {
    int64_t startUtc = 0;
    int64_t endUtc = 0;
};
SummerSwitchInstants summerSwitchInstants(const SummerTimeLaw& law, int year, int zoneMinutesWest);

// Whether summer time is in force at a Greenwich instant (civilSeconds) for
// the zone and rule: the law of the year of the zone's standard time then,
// from its start instant up to and excluding its end instant.
bool summerTimeAt(DaylightRule rule, int zoneMinutesWest, int64_t utcSeconds);
