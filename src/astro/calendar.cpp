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

double greenwichToLocal(int month, int day, int year, int hour, int minute, int second, int zone,
                        int16_t& localMonth, int16_t& localDay, int16_t& localYear, int16_t& localHour) {
    localMonth = int16_t(month);
    localDay = int16_t(day);
    localYear = int16_t(year);
    localHour = int16_t(hour - zone);
    carryHours(localHour, localDay, localMonth, localYear);
    localHour = int16_t(localHour + isDaylightTime(localMonth, localDay, localYear));
    carryHours(localHour, localDay, localMonth, localYear);
    return decimalHours(localHour, minute, second);
}

void localToGreenwich(int month, int day, int year, int hour, int zone, int16_t& greenwichMonth,
                      int16_t& greenwichDay, int16_t& greenwichYear, int16_t& greenwichHour) {
    const int summerHour = isDaylightTime(month, day, year);
    greenwichMonth = int16_t(month);
    greenwichDay = int16_t(day);
    greenwichYear = int16_t(year);
    greenwichHour = int16_t(hour + zone);
    carryHours(greenwichHour, greenwichDay, greenwichMonth, greenwichYear);
    greenwichHour = int16_t(greenwichHour - summerHour);
    carryHours(greenwichHour, greenwichDay, greenwichMonth, greenwichYear);
}
