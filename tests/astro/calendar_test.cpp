/*
 * Checks calendar arithmetic against tables of known answers: day numbers, leap years, weekdays,
 * summer-time rules and the carrying of hours across midnight. Table rows pass their label to the
 * failure message. The conversions between local and Greenwich time run on a fixture, because the
 * daylight rule is state shared by the whole program: a test picks a rule with useRule before it
 * converts, and the fixture puts the old rule back. HourReading and its helpers wrap both
 * conversions at whole hours, so that a reading can be sent to Greenwich and back around a
 * summer-time switch.
 */
#include "astro/calendar.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/settings.h"

namespace {

// The members stand in the order of the dayNumber arguments. The expected value counts days, with
// 1.0 at 0h of 1 January 1980, and carries the time of day as its fraction.
struct DayNumberCase {
    const char* label;
    int month, day, year, hour, minute, second;
    double expected;
};

TEST(CalendarTest, DayNumberKnownValues) {
    // For 1990 Jan 1 at noon, ten years of 365 days plus the leap days of 1980, 1984 and 1988 make
    // 3653 days; added to day 1 that is 3654, and noon adds 0.5. The year 90 must give the same
    // number as 1990. Dates before 1980 run to zero and below.
    const DayNumberCase cases[] = {
        {"1980 Jan 1 0h", 1, 1, 1980, 0, 0, 0, 1.0},
        {"1979 Dec 31 0h is day zero", 12, 31, 1979, 0, 0, 0, 0.0},
        {"two-digit year 90 at noon", 1, 1, 90, 12, 0, 0, 3654.5},
        {"1990 Jan 1 12h", 1, 1, 1990, 12, 0, 0, 3654.5},
        {"after February in a leap year", 3, 1, 1992, 0, 0, 0, 4444.0},
        {"1901 Jan 1", 1, 1, 1901, 0, 0, 0, -28853.0},
        {"2000 Mar 1 (leap century)", 3, 1, 2000, 0, 0, 0, 7366.0},
        {"seconds and minutes", 1, 1, 1980, 6, 30, 36, 1.0 + 6 / 24.0 + 30 / 1440.0 + 36 / 86400.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(dayNumber(c.month, c.day, c.year, c.hour, c.minute, c.second), c.expected)
            << c.label;
}

TEST(CalendarTest, LeapYearsAndMonthLengths) {
    // A century year is a leap year when 400 divides it, so 1900 and 2000 differ although 4
    // divides both.
    EXPECT_EQ(isLeapYear(1900), 0);
    EXPECT_EQ(isLeapYear(2000), 1);
    EXPECT_EQ(isLeapYear(1992), 1);
    EXPECT_EQ(isLeapYear(1993), 0);
    EXPECT_EQ(monthLength(2, 1992), 29);
    EXPECT_EQ(monthLength(2, 1900), 28);
    EXPECT_EQ(monthLength(12, 1990), 31);
    EXPECT_EQ(monthLength(2, 0), 28) << "two-digit 00 is 1900, not a leap year";
    EXPECT_EQ(monthLength(2, 92), 29);
    EXPECT_EQ(monthLength(0, 1990), 31) << "an invalid month never leaves the table";
    EXPECT_EQ(monthLength(13, 1990), 31);
}

TEST(CalendarTest, DayOfWeek) {
    // The count starts with Sunday as 1, so Saturday would be 7. The 1776 date, a Thursday, lies
    // far before day zero and must still give a number from 1 to 7.
    EXPECT_EQ(dayOfWeek(3, 25, 1990), 1);
    EXPECT_EQ(dayOfWeek(1, 1, 1990), 2);
    EXPECT_EQ(dayOfWeek(2, 29, 2000), 3);
    EXPECT_EQ(dayOfWeek(12, 31, 1999), 6);
    EXPECT_EQ(dayOfWeek(7, 4, 1776), 5);
}

// The date has no hour, so a switch day is expected to have the state that holds after its switch:
// 1 on the day summer time starts, 0 on the day it ends.
struct DaylightCase {
    const char* label;
    DaylightRule rule;
    int month, day, year;
    int expected;
};

TEST(CalendarTest, SummerTimeRules) {
    using R = DaylightRule;
    // Most rows test the two sides of a window's edge. The window depends on the year as well as
    // the rule: the U.S. start is the last Sunday of April in 1985, the first Sunday of April in
    // 1990 and the second Sunday of March in 2026. The row for 8 April holds because a first
    // Sunday falls on the 1st to the 7th. The Australian window runs across the new year, so
    // December and early March are both inside.
    const DaylightCase cases[] = {
        {"USA first Sunday in April", R::USA, 4, 1, 1990, 1},
        {"USA day before", R::USA, 3, 31, 1990, 0},
        {"USA day before last Sunday in October", R::USA, 10, 27, 1990, 1},
        {"USA last Sunday in October", R::USA, 10, 28, 1990, 0},
        {"USA midsummer", R::USA, 7, 1, 1990, 1},
        {"USA January", R::USA, 1, 15, 1990, 0},
        {"USA April 8 always inside", R::USA, 4, 8, 1991, 1},
        {"Europe day before last Sunday of March", R::European, 3, 24, 1990, 0},
        {"Europe last Sunday of March", R::European, 3, 25, 1990, 1},
        {"Europe early March", R::European, 3, 10, 1990, 0},
        {"Europe day before last Sunday of September", R::European, 9, 29, 1990, 1},
        {"Europe last Sunday of September", R::European, 9, 30, 1990, 0},
        {"Europe October", R::European, 10, 2, 1990, 0},
        {"Australia before first Sunday of March", R::Australian, 3, 3, 1990, 1},
        {"Australia first Sunday of March", R::Australian, 3, 4, 1990, 0},
        {"Australia late March", R::Australian, 3, 20, 1990, 0},
        {"Australia day before last Sunday of October", R::Australian, 10, 27, 1990, 0},
        {"Australia last Sunday of October", R::Australian, 10, 28, 1990, 1},
        {"Australia Christmas", R::Australian, 12, 25, 1990, 1},
        {"before 1967", R::USA, 7, 1, 1966, 0},
        {"Australia before 1967", R::Australian, 12, 25, 1966, 0},
        {"disabled", R::Disabled, 7, 1, 1990, 0},
        {"two-digit year is 1990", R::USA, 7, 1, 90, 1},
        {"USA 2026 second Sunday of March", R::USA, 3, 8, 2026, 1},
        {"USA 2026 day before", R::USA, 3, 7, 2026, 0},
        {"USA 2026 day before first Sunday of November", R::USA, 10, 31, 2026, 1},
        {"USA 2026 first Sunday of November", R::USA, 11, 1, 2026, 0},
        {"USA 1985 last Sunday of April", R::USA, 4, 28, 1985, 1},
        {"USA 1985 first Sunday of April", R::USA, 4, 7, 1985, 0},
        {"Europe 2026 mid-October", R::European, 10, 15, 2026, 1},
        {"Europe 2026 last Sunday of October", R::European, 10, 25, 2026, 0},
        {"Australia 2026 day before first Sunday of April", R::Australian, 4, 4, 2026, 1},
        {"Australia 2026 first Sunday of April", R::Australian, 4, 5, 2026, 0},
        {"Australia 2026 first Sunday of October", R::Australian, 10, 4, 2026, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDaylightTime(c.month, c.day, c.year, c.rule), c.expected) << c.label;
}

// The input is a valid date whose hour may be below 0 or above 23; the output is the same moment
// with the hour back in 0 to 23.
struct CarryCase {
    const char* label;
    DateTime in;  // hour already shifted
    DateTime out;
};

TEST(CalendarTest, CarryHours) {
    const CarryCase cases[] = {
        {"into next day", {1, 1, 1990, 25, 0, 0}, {1, 2, 1990, 1, 0, 0}},
        {"into next month", {1, 31, 1990, 24, 0, 0}, {2, 1, 1990, 0, 0, 0}},
        {"into next year", {12, 31, 1990, 30, 0, 0}, {1, 1, 1991, 6, 0, 0}},
        {"leap day kept", {2, 28, 1992, 26, 0, 0}, {2, 29, 1992, 2, 0, 0}},
        {"back into leap day", {3, 1, 1992, -1, 0, 0}, {2, 29, 1992, 23, 0, 0}},
        {"back into common February", {3, 1, 1993, -1, 0, 0}, {2, 28, 1993, 23, 0, 0}},
        {"back into previous year", {1, 1, 1990, -3, 0, 0}, {12, 31, 1989, 21, 0, 0}},
        {"no change", {6, 15, 1990, 12, 0, 0}, {6, 15, 1990, 12, 0, 0}},
    };
    for (const auto& c : cases) {
        // carryHours changes its arguments in place, so it gets a copy of the const row. It takes
        // hour, day, month, year, which is not the order of the DateTime initialisers. With 30h on
        // 31 December 1990, 30 - 24 leaves 6h, and the extra day moves the month and the year on
        // to 1 January 1991.
        DateTime t = c.in;
        carryHours(t.hour, t.day, t.month, t.year);
        EXPECT_EQ(t, c.out) << c.label;
    }
}

class CalendarConversionTest : public ::testing::Test {
  protected:
    // GoogleTest calls SetUp before and TearDown after each test on this fixture, even when an
    // ASSERT ends the body early, so a rule set in one test does not reach the next.
    void SetUp() override { saved = programDaylightRule(); }
    void TearDown() override { setProgramDaylightRule(saved); }
    // Goes from the settings' flags through daylightRule instead of naming a DaylightRule, so the
    // conversion tests cover that mapping too. (1, 0, 0) selects the U.S. rule, (1, 1, 0) the
    // European, (1, 0, 1) the Australian, and (0, 0, 0) no summer time.
    void useRule(int correction, int european, int australian) {
        Settings s;
        s.daylightCorrection = int16_t(correction);
        s.europeanDaylight = int16_t(european);
        s.australianDaylight = int16_t(australian);
        setProgramDaylightRule(daylightRule(s));
    }
    DaylightRule saved = DaylightRule::USA;
};

TEST_F(CalendarConversionTest, GreenwichToLocal) {
    DateHour l;
    useRule(1, 0, 0);
    // The zone counts hours west of Greenwich: 3.5 - 6 = -2.5, which is 21.5 on the day before.
    // The returned hour keeps the minutes, while the DateHour holds the whole hour 21.
    EXPECT_DOUBLE_EQ(greenwichToLocal(DateTime{1, 1, 1990, 3, 30, 0}, 6, l), 21.5);
    EXPECT_EQ(l, (DateHour{12, 31, 1989, 21}));

    useRule(0, 0, 0);
    // A negative zone lies east: 20 + 10 = 30, so 6h on the next day, here also in the next year.
    greenwichToLocal(DateTime{12, 31, 1990, 20, 0, 0}, -10, l);
    EXPECT_EQ(l, (DateHour{1, 1, 1991, 6}));

    useRule(1, 0, 1);
    greenwichToLocal(DateTime{12, 31, 1990, 20, 0, 0}, -10, l);
    EXPECT_EQ(l, (DateHour{1, 1, 1991, 7})) << "Australian summer hour";

    useRule(1, 0, 0);
    greenwichToLocal(DateTime{7, 1, 1990, 23, 0, 0}, 6, l);
    EXPECT_EQ(l, (DateHour{7, 1, 1990, 18})) << "U.S. summer hour";
}

TEST_F(CalendarConversionTest, LocalToGreenwichRoundTrips) {
    useRule(1, 0, 0);
    EXPECT_EQ(localToGreenwich(DateHour{7, 1, 1990, 18}, 6), (DateHour{7, 1, 1990, 23}));

    // A local 29 February survives both conversions, across midnight either way.
    for (int zone : {-12, -5, 0, 6, 11}) {
        // Zone 11 at 23h gives 34, which is 10h of 1 March in Greenwich; zone -12 at 0h goes back
        // to 12h of 28 February. The U.S. rule is set, but February is on standard time, so no
        // summer hour enters.
        for (int hour : {0, 12, 23}) {
            const DateHour g = localToGreenwich(DateHour{2, 29, 1992, int16_t(hour)}, zone);
            DateHour l;
            greenwichToLocal(DateTime{g.month, g.day, g.year, g.hour, 0, 0}, zone, l);
            EXPECT_EQ(l, (DateHour{2, 29, 1992, int16_t(hour)})) << "zone " << zone << " hour " << hour;
        }
    }
}

// A local or Greenwich reading to the hour, moved by whole hours.
struct HourReading {
    int16_t month, day, year, hour;
    // The defaulted comparison also supplies the != that the switch test uses.
    bool operator==(const HourReading&) const = default;
};

HourReading shifted(HourReading r, int hours) {
    // Moves one hour at a time and carries after each step, so the hour is never further out than
    // -1 or 24 and a shift of more than a day works. The step has the sign of hours and brings it
    // to zero; a shift of 0 returns the reading as it came.
    for (int step = hours < 0 ? -1 : 1; hours != 0; hours -= step) {
        r.hour = int16_t(r.hour + step);
        carryHours(r.hour, r.day, r.month, r.year);
    }
    return r;
}

HourReading toGreenwich(const HourReading& local, int zone) {
    const DateHour g = localToGreenwich({local.month, local.day, local.year, local.hour}, zone);
    return {g.month, g.day, g.year, g.hour};
}

HourReading toLocal(const HourReading& g, int zone) {
    DateHour l;
    // The decimal hour that the call returns is dropped: the minutes are 0 here, so the DateHour
    // says it all.
    greenwichToLocal(DateTime{g.month, g.day, g.year, g.hour, 0, 0}, zone, l);
    return {l.month, l.day, l.year, l.hour};
}

// GoogleTest finds this operator through the type's namespace and prints readings as dates in
// failure messages; without it they would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const HourReading& r) {
    return out << r.month << "/" << r.day << "/" << r.year << " " << r.hour << "h";
}

// The two flags go to useRule, and the zone is in hours west of Greenwich.
struct SwitchCase {
    const char* label;
    int european, australian, zone;
    HourReading switchDay;  // 0h of the date on which the rule's window starts or ends
    bool start;             // summer time begins (an hour is skipped) or ends (an hour is repeated)
};

// 1990: U.S. first Sunday in April and last in October; European last Sundays
// of March and September; Australian last Sunday in October (start) and first
// in March (end).
const SwitchCase kSwitchCases[] = {
    {"U.S. start", 0, 0, 6, {4, 1, 1990, 0}, true},
    {"U.S. end", 0, 0, 6, {10, 28, 1990, 0}, false},
    {"European start", 1, 0, -1, {3, 25, 1990, 0}, true},
    {"European end", 1, 0, -1, {9, 30, 1990, 0}, false},
    {"Australian start", 0, 1, -10, {10, 28, 1990, 0}, true},
    {"Australian end", 0, 1, -10, {3, 4, 1990, 0}, false},
};

// Regression: near a switch a local time was shown as another. A local
// reading comes back unchanged through Greenwich time, but for the hour
// that the start of summer time skips (it reads as standard time, an hour
// later); every Greenwich hour gives a local reading that goes back to it,
// but for the second pass of the hour that the end of summer time repeats.
TEST_F(CalendarConversionTest, NearASummerTimeSwitchALocalTimeIsShownAsAnother) {
    for (const SwitchCase& c : kSwitchCases) {
        useRule(1, c.european, c.australian);
        int skipped = 0, repeated = 0;
        // Thirty hours on each side reach past midnight into the days before and after the switch.
        for (int offset = -30; offset <= 30; ++offset) {
            const HourReading local = shifted(c.switchDay, offset);
            const HourReading back = toLocal(toGreenwich(local, c.zone), c.zone);
            if (back != local) {
                ++skipped;
                // At the U.S. start, 0h of 1 April is read as standard time and becomes 6h
                // Greenwich, which is shown as 1h summer time: one hour later than it went in. Any
                // other mismatch fails here.
                EXPECT_TRUE(c.start && offset == 0 && back == shifted(local, 1)) << c.label << ": " << local;
            }
            // The second half starts from Greenwich hours, centred on the Greenwich time of the
            // same local midnight.
            const HourReading greenwich = shifted(toGreenwich(c.switchDay, c.zone), offset);
            const HourReading returned = toGreenwich(toLocal(greenwich, c.zone), c.zone);
            if (returned != greenwich) {
                ++repeated;
                // At the U.S. end, 5h Greenwich on 28 October is the second 23h of 27 October.
                // That reading is taken as its first pass, 4h Greenwich, so it comes back one hour
                // early.
                EXPECT_TRUE(!c.start && returned == shifted(greenwich, -1)) << c.label << ": " << greenwich;
            }
        }
        // The counts matter too: a conversion that never skipped or repeated an hour would pass
        // the checks inside the loop.
        EXPECT_EQ(skipped, c.start ? 1 : 0) << c.label;
        EXPECT_EQ(repeated, c.start ? 0 : 1) << c.label;
    }
}

// The readings, U.S. rule, zone 6.
TEST_F(CalendarConversionTest, SwitchHoursConvertOneForOne) {
    useRule(1, 0, 0);
    const struct {
        const char* label;
        HourReading local, greenwich;
    } cases[] = {
        {"last summer hour before the October switch", {10, 27, 1990, 23}, {10, 28, 1990, 4}},
        {"first standard hour after it", {10, 28, 1990, 0}, {10, 28, 1990, 6}},
        {"last standard hour before the April switch", {3, 31, 1990, 23}, {4, 1, 1990, 5}},
        {"first summer hour after it", {4, 1, 1990, 1}, {4, 1, 1990, 6}},
        {"a summer evening", {7, 1, 1990, 18}, {7, 1, 1990, 23}},
    };
    for (const auto& c : cases) {
        // These rows are outside the skipped and repeated hours, so they must hold in both
        // directions. In the first, 23h summer time is 5 hours behind Greenwich, and 23 + 5 = 28
        // gives 4h on the 28th.
        EXPECT_EQ(toGreenwich(c.local, 6), c.greenwich) << c.label;
        EXPECT_EQ(toLocal(c.greenwich, 6), c.local) << c.label;
    }
    // Checked one way, because 23h of 27 October goes back to its first pass, 4h Greenwich, and
    // not to 5h.
    EXPECT_EQ(toLocal({10, 28, 1990, 5}, 6), (HourReading{10, 27, 1990, 23}))
        << "the repeated hour, standard time";
}

// Regression: summer time followed the 1990s laws in every year, switching
// at 0h. Today's laws switch at their hour: USA 2:00 local, European Union
// 1:00 Greenwich, Australia's south-east 2:00 standard time.
TEST_F(CalendarConversionTest, TodaysLawsSwitchAtTheirHour) {
    const struct {
        const char* label;
        int european, australian, zone;
        HourReading greenwich, local;
    } cases[] = {
        {"USA noon in late March 2027", 0, 0, 6, {3, 20, 2027, 17}, {3, 20, 2027, 12}},
        {"USA last standard hour, March 2026", 0, 0, 6, {3, 8, 2026, 7}, {3, 8, 2026, 1}},
        {"USA first summer hour", 0, 0, 6, {3, 8, 2026, 8}, {3, 8, 2026, 3}},
        {"USA last summer hour, November 2026", 0, 0, 6, {11, 1, 2026, 6}, {11, 1, 2026, 1}},
        {"USA repeated hour on standard time", 0, 0, 6, {11, 1, 2026, 7}, {11, 1, 2026, 1}},
        {"Europe mid-October", 1, 0, -1, {10, 15, 2026, 10}, {10, 15, 2026, 12}},
        {"Europe last standard hour, March", 1, 0, -1, {3, 29, 2026, 0}, {3, 29, 2026, 1}},
        {"Europe first summer hour", 1, 0, -1, {3, 29, 2026, 1}, {3, 29, 2026, 3}},
        {"Europe last summer hour, October", 1, 0, -1, {10, 25, 2026, 0}, {10, 25, 2026, 2}},
        {"Europe repeated hour on standard time", 1, 0, -1, {10, 25, 2026, 1}, {10, 25, 2026, 2}},
        {"Europe's hour is Greenwich's in every zone", 1, 0, -2, {3, 29, 2026, 1}, {3, 29, 2026, 4}},
        {"Australia last standard hour, October", 0, 1, -10, {10, 3, 2026, 15}, {10, 4, 2026, 1}},
        {"Australia first summer hour", 0, 1, -10, {10, 3, 2026, 16}, {10, 4, 2026, 3}},
        {"Australia last summer hour, April", 0, 1, -10, {4, 4, 2026, 15}, {4, 5, 2026, 2}},
        {"Australia repeated hour on standard time", 0, 1, -10, {4, 4, 2026, 16}, {4, 5, 2026, 2}},
    };
    for (const auto& c : cases) {
        useRule(1, c.european, c.australian);
        // From Greenwich to local, as each repeated local hour belongs to two Greenwich hours. For
        // the U.S. start in 2026, 7 - 6 gives 1h, and an hour later 8 - 6 + 1 gives 3h, so 2h is
        // never shown.
        EXPECT_EQ(toLocal(c.greenwich, c.zone), c.local) << c.label;
    }
    // The last row left the Australian rule in force.
    useRule(1, 0, 0);
    // Standard time makes it 2 + 6 = 8h, the same Greenwich hour that is shown as 3h summer time.
    EXPECT_EQ(toGreenwich({3, 8, 2026, 2}, 6), (HourReading{3, 8, 2026, 8}))
        << "the skipped hour is standard time";
    // The first pass is still summer time, so 1 + 5 = 6h; the second would be 7h.
    EXPECT_EQ(toGreenwich({11, 1, 2026, 1}, 6), (HourReading{11, 1, 2026, 6}))
        << "the repeated hour's first pass";
}

}  // namespace
