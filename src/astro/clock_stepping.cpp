/*
 * Steps a moment by adding the increment to one or more fields, then repairing the fields from
 * seconds up to years. Fields may be far out of range or negative in between, which is why the
 * work is done in int and narrowed to int16_t only after the moment is held inside the calendar.
 */
#include "astro/clock_stepping.h"

#include "astro/calendar.h"

namespace {

// Brings value into 0..base-1 by floor division, returning the quotient.
int carryFloor(int& value, int base) {
    // For -1 and base 60 the quotient becomes -1 and the value 59, so a backward step borrows from
    // the next field.
    int quotient = value / base;
    if (value % base < 0) --quotient;
    value -= quotient * base;
    return quotient;
}

struct Fields {
    int month, day, year, hour, minute, second;
};

// False for a mode outside 1..8, which adds nothing.
bool addIncrement(Fields& f, int mode, int rate) {
    switch (mode) {
        case 1:
            f.second += rate;
            break;
        case 2:
            f.minute += rate;
            break;
        case 3:
            f.hour += rate;
            break;
        case 4:
            f.day += rate;
            break;
        case 5:
            f.month += rate;
            break;
        case 6:
            f.year += rate;
            break;
        case 7:
            // One day less 3 min 56 s is 23 h 56 min 4 s; a negative rate reverses all three
            // terms.
            f.day += rate;
            f.minute -= 3 * rate;
            f.second -= 56 * rate;
            break;
        case 8:
            f.day += rate;
            f.minute += 50 * rate;
            f.second += 30 * rate;
            break;
        default:
            return false;
    }
    return true;
}

void carryDays(Fields& f) {
    // Surplus days run into the next month instead of being cut off: January 31 stepped by one
    // month in 2023 is February 31, which becomes March 3.
    while (f.day > monthLength(f.month, f.year)) {
        f.day -= monthLength(f.month, f.year);
        if (++f.month > 12) {
            f.month = 1;
            ++f.year;
        }
    }
    while (f.day < 1) {
        if (--f.month < 1) {
            f.month = 12;
            --f.year;
        }
        f.day += monthLength(f.month, f.year);
    }
}

// The first and last moments a step may reach: the Greenwich moments whose
// local date stays inside the calendar's years in every zone (-12..+11 hours
// and the summer hour).
constexpr Fields kFirstHeldMoment{1, 1, kFirstCalendarYear, 12, 0, 0};
// Twelve hours east and the summer hour turn 10:59:59 into 23:59:59, the last second of 9999.
constexpr Fields kLastHeldMoment{12, 31, kLastCalendarYear, 10, 59, 59};

bool isBefore(const Fields& a, const Fields& b) {
    // Fields holds the month first, so the comparison lists the year first to order moments by
    // time.
    const int left[6] = {a.year, a.month, a.day, a.hour, a.minute, a.second};
    const int right[6] = {b.year, b.month, b.day, b.hour, b.minute, b.second};
    for (int i = 0; i < 6; ++i)
        if (left[i] != right[i]) return left[i] < right[i];
    return false;
}

void holdInsideCalendar(Fields& f) {
    if (isBefore(kLastHeldMoment, f)) f = kLastHeldMoment;
    if (isBefore(f, kFirstHeldMoment)) f = kFirstHeldMoment;
}

}  // namespace

bool stepClock(DateTime& moment, int mode, int rate) {
    Fields f{moment.month, moment.day, fullYear(moment.year), moment.hour, moment.minute, moment.second};
    const bool legal = addIncrement(f, mode, rate);
    f.minute += carryFloor(f.second, 60);
    f.hour += carryFloor(f.minute, 60);
    f.day += carryFloor(f.hour, 24);
    // Months are carried from zero, otherwise December would roll over. This must precede
    // carryDays, whose month lengths need a month in 1..12.
    f.month -= 1;
    f.year += carryFloor(f.month, 12);
    f.month += 1;
    carryDays(f);
    holdInsideCalendar(f);
    moment.month = int16_t(f.month);
    moment.day = int16_t(f.day);
    moment.year = int16_t(f.year);
    moment.hour = int16_t(f.hour);
    moment.minute = int16_t(f.minute);
    moment.second = int16_t(f.second);
    return legal;
}
