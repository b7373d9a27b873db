#include "astro/gregorian_days.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/calendar.h"

namespace {

constexpr double kDaysPerGregorianYear = 365.2425;
constexpr int kDayCountEpochYear = 1980;

// January 1 at 0h of a year in the program's day count.
DayNumber yearStartOfDayCount(int year) {
    return dayNumber(1, 1, year, 0, 0, 0);
}

// January 1 at 0h of a year in Gregorian days since 1980 January 0.0.
double yearStartGregorian(int year) {
    double mjdZero = 0, mjd = 0;
    eraCal2jd(year, 1, 1, &mjdZero, &mjd);
    return mjdZero - kDayNumberEpochJulian + mjd;
}

// The year (kFirstCalendarYear..kLastCalendarYear) whose January 1 at 0h by
// the given count is the last at or before the moment.
template <typename YearStart>
int yearContaining(double days, YearStart yearStart) {
    const double estimate = kDayCountEpochYear + std::floor(days / kDaysPerGregorianYear);
    int year = static_cast<int>(std::clamp(estimate, double(kFirstCalendarYear), double(kLastCalendarYear)));
    while (year > kFirstCalendarYear && yearStart(year) > days) --year;
    while (year < kLastCalendarYear && yearStart(year + 1) <= days) ++year;
    return year;
}

}  // namespace

int yearOfDayNumber(DayNumber d) {
    return yearContaining(d, yearStartOfDayCount);
}

bool accurateModelHolds(int year) {
    return year >= kFirstAccurateYear && year <= kLastAccurateYear;
}

// Both counts agree on the day within the year (each year's own February
// follows the Gregorian rule in the program's count too); they differ by
// the whole days the four-year rule adds before that year.
double gregorianDays(DayNumber d) {
    const int year = yearOfDayNumber(d);
    return yearStartGregorian(year) + (d - yearStartOfDayCount(year));
}

const char* accurateRangeNotice(EphemerisModel model, int year) {
    static_assert(kFirstAccurateYear == 1800 && kLastAccurateYear == 2200, "the notice names the years");
    if (model != EphemerisModel::Accurate || accurateModelHolds(year)) return nullptr;
    return "Accurate model holds 1800-2200 only";
}

DayNumber dayNumberOfGregorianDays(double days) {
    const int year = yearContaining(days, yearStartGregorian);
    return yearStartOfDayCount(year) + (days - yearStartGregorian(year));
}
