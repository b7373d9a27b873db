#include "astro/calendar.h"

#include <algorithm>

namespace {

DaylightRule programRule = DaylightRule::USA;

constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The window of the rule before any inversion: from the start month's first
// or last Sunday up to and excluding the end month's last Sunday.
struct DaylightWindow {
    int startMonth;
    bool startOnLastSunday;
    int endMonth;
};

int lastSunday(int month, int year) {
    const int length = monthLength(month, year);
    return length - dayOfWeek(month, length, year) + 1;
}

int firstSunday(int month, int year) {
    return 8 - dayOfWeek(month, 7, year);
}

bool insideWindow(const DaylightWindow& w, int month, int day, int year) {
    if (month < w.startMonth || month > w.endMonth) return false;
    if (month > w.startMonth && month < w.endMonth) return true;
    if (month == w.endMonth) {
        if (day < monthLength(month, year) - 6) return true;
        return day < lastSunday(month, year);
    }
    if (w.startOnLastSunday) {
        if (day < monthLength(month, year) - 6) return false;
        return day >= lastSunday(month, year);
    }
    return day > 7 || day >= firstSunday(month, year);
}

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
    if (rule == DaylightRule::Disabled || year < 1967) return 0;
    switch (rule) {
        case DaylightRule::USA:
            return insideWindow({4, false, 10}, month, day, year) ? 1 : 0;
        case DaylightRule::European:
            return insideWindow({3, true, 9}, month, day, year) ? 1 : 0;
        case DaylightRule::Australian:
            return insideWindow({3, false, 10}, month, day, year) ? 0 : 1;
        default:
            return 0;
    }
}

void setProgramDaylightRule(DaylightRule rule) {
    programRule = rule;
}

DaylightRule programDaylightRule() {
    return programRule;
}

int isDaylightTime(int month, int day, int year) {
    return isDaylightTime(month, day, year, programRule);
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

// A date and hour, moved by hours with the carry into the date.
struct HourReading {
    int16_t month, day, year, hour;
};

HourReading shiftedBy(HourReading r, int hours) {
    r.hour = int16_t(r.hour + hours);
    carryHours(r.hour, r.day, r.month, r.year);
    return r;
}

// Whether summer time is in force at the moment that the clock, kept on
// standard time, reads as `standard`: both that reading and the summer
// reading an hour later must fall on summer dates. So summer time starts at
// 0h standard time of its first date (the summer hour from 0h to 1h of that
// date is skipped) and ends at 0h summer time of the first date after it (the
// last hour of the date before, 23h, is repeated on standard time).
bool summerAt(const HourReading& standard) {
    const HourReading summer = shiftedBy(standard, 1);
    return isDaylightTime(standard.month, standard.day, standard.year) == 1 &&
           isDaylightTime(summer.month, summer.day, summer.year) == 1;
}

}  // namespace

// The summer hour is judged by the moment's standard-time reading and the
// summer reading after it together, so that local -> Greenwich -> local
// gives every reading back on both sides of a switch. Judged by the
// standard-time date alone, the last summer hour before the autumn switch
// would show on the next date.
double greenwichToLocal(int month, int day, int year, int hour, int minute, int second, int zone,
                        int16_t& localMonth, int16_t& localDay, int16_t& localYear, int16_t& localHour) {
    HourReading local =
        shiftedBy(HourReading{int16_t(month), int16_t(day), int16_t(year), int16_t(hour)}, -zone);
    if (summerAt(local)) local = shiftedBy(local, 1);
    localMonth = local.month;
    localDay = local.day;
    localYear = local.year;
    localHour = local.hour;
    return decimalHours(localHour, minute, second);
}

// A local reading is on summer time when it and the standard reading an
// hour earlier both fall on summer dates. A reading in the hour that the
// spring switch skips is taken as standard time (it shows an hour later);
// one in the hour that the autumn switch repeats is taken as its first,
// summer-time pass.
void localToGreenwich(int month, int day, int year, int hour, int zone, int16_t& greenwichMonth,
                      int16_t& greenwichDay, int16_t& greenwichYear, int16_t& greenwichHour) {
    const HourReading local{int16_t(month), int16_t(day), int16_t(year), int16_t(hour)};
    const HourReading standard = shiftedBy(local, -1);
    const bool summer = summerAt(standard);
    const HourReading g = shiftedBy(summer ? standard : local, zone);
    greenwichMonth = g.month;
    greenwichDay = g.day;
    greenwichYear = g.year;
    greenwichHour = g.hour;
}
