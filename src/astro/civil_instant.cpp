/*
 * Converts civil dates to day and second counts and back in integer arithmetic. Both directions
 * count from 1 March of year 0 and share the shift 719468, the days from there to 1970-01-01, so a
 * change to one must be mirrored in the other. The way back gives the full year: 85 goes in and
 * 1985 comes out.
 */
#include "astro/civil_instant.h"

#include "astro/calendar.h"

namespace {

// Floor division for the negative counts before 1970.
int64_t floorDiv(int64_t a, int64_t b) {
    // Integer division truncates toward zero, so -1 / 86400 is 0; the correction makes it -1,
    // which puts the second before 1970 at 23:59:59 of the previous day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

// Days from the civil date by eras of 400 years (146097 days), each counted
// from 1 March so that the leap day ends the year.
int64_t civilDays(int year, int month, int day) {
    const int64_t y = fullYear(year) - (month <= 2 ? 1 : 0);
    const int64_t era = floorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // The quotient is the days before the month, counted from March: 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int64_t civilSeconds(int year, int month, int day, int hour, int minute, int second) {
    return civilDays(year, month, day) * kSecondsPerDayCivil + hour * kSecondsPerHourCivil +
           minute * kSecondsPerMinute + second;
}

int64_t civilSeconds(const DateTime& t) {
    return civilSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

DateTime civilDateTime(int64_t seconds) {
    const int64_t days = floorDiv(seconds, kSecondsPerDayCivil);
    const int64_t secondOfDay = seconds - days * kSecondsPerDayCivil;
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365; the last term keeps day 146096, the era's
    // closing 29 February, in year 399 instead of 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    DateTime t;
    t.day = int16_t(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    t.month = int16_t(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    t.year = int16_t(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = int16_t(secondOfDay / kSecondsPerHourCivil);
    t.minute = int16_t(secondOfDay / kSecondsPerMinute % 60);
    t.second = int16_t(secondOfDay % 60);
    return t;
}
