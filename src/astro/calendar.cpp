#include "astro/calendar.h"

#include <algorithm>

#include "astro/civil_instant.h"
#include "astro/civil_zone.h"
#include "astro/summer_time.h"

namespace {

DaylightRule programRule = DaylightRule::USA;

constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

int fullYear(int year) {
    return year < 1000 ? year + 1900 : year;
}

int isLeapYear(int year) {
    if (year % 400 == 0) return 1;
    if (year % 100 == 0) return 0;
    return year % 4 == 0 ? 1 : 0;
}

int monthLength(int month, int year) {
    if (month < 1 || month > 12) return 31;
    return kMonthLength[month] + (month == 2 ? isLeapYear(fullYear(year)) : 0);
}

int daysBeforeMonth(int month) {
    return month < 1 || month > 12 ? 0 : kDaysBeforeMonth[month];
}

DayNumber dayNumber(int month, int day, int year, int hour, int minute, int second) {
    year = fullYear(year);
    const int n = year - 1980;
    double days = 365.0 * n;
    if (n >= 0)
        days += (n + 3) / 4;
    else
        days -= (-n) / 4;
    if (month > 2) days += isLeapYear(year);
    days += daysBeforeMonth(month) + day;
    return days + hour / 24.0 + minute / 1440.0 + second / 86400.0;
}

DayNumber dayNumber(const DateTime& t) {
    return dayNumber(t.month, t.day, t.year, t.hour, t.minute, t.second);
}

double decimalHours(int hour, int minute, int second) {
    return hour + minute / 60.0 + second / 3600.0;
}

int dayOfWeek(int month, int day, int year) {
    year = fullYear(year);
    // Zeller's congruence on a year that begins in March (March 1 .. February 12).
    int m = month - 2;
    if (month <= 2) {
        m = month + 10;
        --year;
    }
    const int century = year / 100;
    const int yearOfCentury = year % 100;
    const int w = day + (26 * m - 2) / 10 - 2 * century + yearOfCentury + yearOfCentury / 4 + century / 4;
    return ((w % 7) + 7) % 7 + 1;
}

int isDaylightTime(int month, int day, int year, DaylightRule rule) {
    year = fullYear(year);
    const SummerTimeLaw* law = summerTimeLaw(rule, year);
    return law != nullptr && summerOnDate(*law, month, day, year) ? 1 : 0;
}

void setProgramDaylightRule(DaylightRule rule) {
    programRule = rule;
}

DaylightRule programDaylightRule() {
    return programRule;
}

// With a zone standing in for the settings' one, the date's summer time is
// that of its noon.
int isDaylightTime(int month, int day, int year) {
    const std::optional<ZoneSpec>& zone = programZone();
    if (!zone) return isDaylightTime(month, day, year, programRule);
    const int64_t noon = resolveLocal(*zone, civilSeconds(year, month, day, 12, 0, 0)).utcSeconds;
    return zoneStateAt(*zone, noon).summer ? 1 : 0;
}

int summerTimeAtMoment(const DateTime& greenwich, int zone) {
    return zoneStateAt(programZoneSpec(zone), civilSeconds(greenwich)).summer ? 1 : 0;
}

double zoneHoursWestOnDate(int zone, int month, int day, int year) {
    if (!programZone()) return zone - isDaylightTime(month, day, year);
    const ZoneSpec& spec = *programZone();
    const int64_t noon = resolveLocal(spec, civilSeconds(year, month, day, 12, 0, 0)).utcSeconds;
    return -zoneStateAt(spec, noon).offsetSeconds / double(kSecondsPerHourCivil);
}

void carryHours(int16_t& hour, int16_t& day, int16_t& month, int16_t& year) {
    if (hour > 23) {
        hour = hour % 24;
        ++day;
    }
    if (day > monthLength(month, year)) {
        day = 1;
        ++month;
    }
    if (month > 12) {
        month = 1;
        ++year;
    }
    if (hour < 0) {
        hour += 24;
        --day;
    }
    if (day < 1) {
        --month;
        day = monthLength(month < 1 ? 12 : month, year);
    }
    if (month < 1) {
        month = 12;
        --year;
    }
}

namespace {

// The local date and hour of an instant (civilSeconds) for the year as the
// caller wrote it (a two-digit year stays one).
DateHour splitLocal(int64_t seconds, int writtenYear) {
    const DateTime t = civilDateTime(seconds);
    return {t.month, t.day, int16_t(writtenYear < 1000 ? t.year - 1900 : t.year), t.hour};
}

}  // namespace

// The local reading is that of the instant in the program's zone, by the
// law of the year and the hour of its change, so that local -> Greenwich ->
// local gives every reading back on both sides of a switch.
double greenwichToLocal(const DateTime& g, int zone, DateHour& localDate) {
    const int64_t utc = civilSeconds(g.year, g.month, g.day, g.hour, g.minute, g.second);
    const int64_t local = utc + zoneStateAt(programZoneSpec(zone), utc).offsetSeconds;
    localDate = splitLocal(local, g.year);
    const DateTime t = civilDateTime(local);
    return decimalHours(t.hour, t.minute, t.second);
}

// A reading in the hour that the spring switch skips is taken as the clock
// before the switch reads it (it shows an hour later); one in the hour that
// the autumn switch repeats is taken as its first, summer-time pass.
DateHour localToGreenwich(const DateHour& l, int zone) {
    const int64_t local = civilSeconds(l.year, l.month, l.day, l.hour, 0, 0);
    const int64_t utc = resolveLocal(programZoneSpec(zone), local).utcSeconds;
    return splitLocal(utc, l.year);
}
