/*
 * Finds the law that covers a rule and year, then turns its two Sundays into dates or Greenwich
 * instants to tell whether summer time is in force. The date test compares month and day; the
 * instant test compares seconds and needs the zone's offset. Both join their start and end
 * comparisons by the same choice between northern and southern laws.
 */
#include "astro/summer_time.h"

#include "astro/calendar.h"
#include "astro/civil_instant.h"

const SummerTimeLaw* summerTimeLaw(DaylightRule rule, int year) {
    if (rule == DaylightRule::Disabled || year < kFirstSummerTimeYear) return nullptr;
    for (const SummerTimeLaw& law : kSummerTimeLaws)
        if (law.rule == rule && year >= law.firstYear && year <= law.lastYear) return &law;
    return nullptr;
}

int switchDay(const SummerSwitch& s, int year) {
    if (s.week == SwitchWeek::Last) {
        const int length = monthLength(s.month, year);
        // dayOfWeek counts Sunday as 1, so a 31-day month ending on a Wednesday (4) gives 31 - 4 +
        // 1 = 28.
        return length - dayOfWeek(s.month, length, year) + 1;
    }
    // The weekday of the 7th places the first Sunday within 1 to 7: a 7th on a Saturday (7) gives
    // 1.
    const int firstSunday = 8 - dayOfWeek(s.month, 7, year);
    return s.week == SwitchWeek::Second ? firstSunday + 7 : firstSunday;
}

namespace {

bool southern(const SummerTimeLaw& law) {
    return law.start.month > law.end.month;
}

// Whether (month, day) comes before the switch's date.
bool beforeSwitch(const SummerSwitch& s, int month, int day, int year) {
    return month < s.month || (month == s.month && day < switchDay(s, year));
}

// The Greenwich instant of a switch; the wall clock before the start shows
// standard time, before the end summer time, an hour ahead.
int64_t switchInstant(const SummerSwitch& s, int year, int zoneMinutesWest, bool endOfSummer) {
    const int64_t local =
        civilSeconds(year, s.month, switchDay(s, year), 0, 0, 0) + s.minutes * kSecondsPerMinute;
    if (s.clock == SwitchClock::Greenwich) return local;
    // With standard time 300 minutes west, a 2:00 wall change is 7:00 Greenwich at the start but
    // 6:00 at the end.
    const int wallMinutesWest = zoneMinutesWest - (endOfSummer ? 60 : 0);
    return local + wallMinutesWest * kSecondsPerMinute;
}

}  // namespace

bool summerOnDate(const SummerTimeLaw& law, int month, int day, int year) {
    const bool afterStart = !beforeSwitch(law.start, month, day, year);
    const bool beforeEnd = beforeSwitch(law.end, month, day, year);
    // A southern start comes after the end within one year, so both conditions could not hold
    // together: January passes by beforeEnd, December by afterStart.
    return southern(law) ? afterStart || beforeEnd : afterStart && beforeEnd;
}

SummerSwitchInstants summerSwitchInstants(const SummerTimeLaw& law, int year, int zoneMinutesWest) {
    return {switchInstant(law.start, year, zoneMinutesWest, false),
            switchInstant(law.end, year, zoneMinutesWest, true)};
}

bool summerTimeAt(DaylightRule rule, int zoneMinutesWest, int64_t utcSeconds) {
    // Near the new year the zone's year can differ from Greenwich's, and the law and both switches
    // must come from the zone's.
    const int year = civilDateTime(utcSeconds - zoneMinutesWest * kSecondsPerMinute).year;
    const SummerTimeLaw* law = summerTimeLaw(rule, year);
    if (law == nullptr) return false;
    const SummerSwitchInstants at = summerSwitchInstants(*law, year, zoneMinutesWest);
    const bool afterStart = utcSeconds >= at.startUtc;
    const bool beforeEnd = utcSeconds < at.endUtc;
    return southern(*law) ? afterStart || beforeEnd : afterStart && beforeEnd;
}
