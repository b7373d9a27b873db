/*
 * Converts between DayNumbers, civil dates and local clock readings, and writes them as text.
 * Dates pass through a whole count of days since 0000-03-01, which kDayOfEpoch ties to DayNumber
 * 0. The local functions go from DayNumber to civil moment to DateTime, let the calendar's zone
 * functions shift it, and come back the same way.
 */
#include "sky_tool/almanac_clock.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/civil_zone.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr int kDayOfEpoch = 723119;  // days from 0000-03-01 to 1979-12-31, where DayNumber 0 falls

// Days since 0000-03-01 of a civil date, and back (the proleptic Gregorian calendar).
int daysFromCivil(int year, int month, int day) {
    // January and February count as the end of the year before, which puts the leap day last and
    // keeps it out of the month arithmetic.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are moved down first: -1 gives era -1 and
    // year 399 of it.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m.
    // For 1979-12-31, m is 9, giving 275 + 31 - 1 = 305, and the whole sum comes to 723119.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
}

void civilFromDays(int days, int& year, int& month, int& day) {
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    // The corrections take out the leap days passed so far, so that the last day of a leap year is
    // not counted into the next year.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = yearOfEra + era * 400 + (month <= 2);
}

DateTime dateTimeOf(const CivilMoment& m) {
    return DateTime{static_cast<int16_t>(m.month),  static_cast<int16_t>(m.day),
                    static_cast<int16_t>(m.year),   static_cast<int16_t>(m.hour),
                    static_cast<int16_t>(m.minute), static_cast<int16_t>(m.second)};
}

}  // namespace

CivilMoment civilOfDay(DayNumber d) {
    // Rounding comes before the split into fields, so a seconds field of 60 cannot appear. Days
    // round down for moments before the epoch: -0.25 is -21600 seconds, day -1 and 64800 seconds
    // into it, which is 18:00 on 1979-12-30.
    const long long seconds = std::llround(d * kSecondsPerDay);
    const long long days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int ofDay = static_cast<int>(seconds - days * 86400);
    CivilMoment m;
    civilFromDays(static_cast<int>(days) + kDayOfEpoch, m.year, m.month, m.day);
    m.hour = ofDay / 3600, m.minute = ofDay / 60 % 60, m.second = ofDay % 60;
    return m;
}

DayNumber dayOfCivil(const CivilMoment& m) {
    return daysFromCivil(m.year, m.month, m.day) - kDayOfEpoch +
           (m.hour + m.minute / 60.0 + m.second / 3600.0) / 24.0;
}

DayNumber dayOfDateTime(const DateTime& t) {
    return dayOfCivil(CivilMoment{t.year, t.month, t.day, t.hour, t.minute, t.second});
}

std::string utcText(DayNumber ut) {
    const CivilMoment m = civilOfDay(ut);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", m.year, m.month, m.day, m.hour,
                  m.minute, m.second);
    return text;
}

CivilMoment localCivil(DayNumber ut, int zoneHoursWest) {
    // The program's zone: a zone of the database by --tz, else the settings' zone and rule.
    const DateTime local = localDateTime(dateTimeOf(civilOfDay(ut)), zoneHoursWest);
    return CivilMoment{local.year, local.month, local.day, local.hour, local.minute, local.second};
}

DayNumber greenwichOfLocal(const CivilMoment& local, int zoneHoursWest) {
    return dayOfDateTime(greenwichDateTime(dateTimeOf(local), zoneHoursWest));
}

std::string localText(DayNumber ut, int zoneHoursWest) {
    // The text has no seconds, so half a minute is added first: 18:04:40 reads 18:05.
    const CivilMoment m = localCivil(ut + 30.0 / kSecondsPerDay, zoneHoursWest);  // to the nearest minute
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
    return text;
}

std::string zoneOffsetText(DayNumber ut, int zoneHoursWest) {
    // The offset is the local reading less the Greenwich one, both as day numbers. Rounding to
    // whole minutes clears the floating-point remainder.
    const int minutes = static_cast<int>(
        std::lround((dayOfCivil(localCivil(ut, zoneHoursWest)) - dayOfCivil(civilOfDay(ut))) * 1440.0));
    char text[32];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60 % 100,
                  std::abs(minutes) % 60);
    return text;
}

std::string localClockText(DayNumber ut, int zoneHoursWest) {
    // Skips the 11 characters of the date and its space, which relies on a four-character year.
    return localText(ut, zoneHoursWest).substr(11);
}
