#include "astro/calendar.h"

#include <gtest/gtest.h>

#include "core/settings.h"

namespace {

struct DayNumberCase {
    const char* label;
    int month, day, year, hour, minute, second;
    double expected;
};

TEST(CalendarTest, DayNumberKnownValues) {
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
    EXPECT_EQ(dayOfWeek(3, 25, 1990), 1);
    EXPECT_EQ(dayOfWeek(1, 1, 1990), 2);
    EXPECT_EQ(dayOfWeek(2, 29, 2000), 3);
    EXPECT_EQ(dayOfWeek(12, 31, 1999), 6);
    EXPECT_EQ(dayOfWeek(7, 4, 1776), 5);
}

struct DaylightCase {
    const char* label;
    DaylightRule rule;
    int month, day, year;
    int expected;
};

TEST(CalendarTest, SummerTimeRules) {
    using R = DaylightRule;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDaylightTime(c.month, c.day, c.year, c.rule), c.expected) << c.label;
}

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
        DateTime t = c.in;
        carryHours(t.hour, t.day, t.month, t.year);
        EXPECT_EQ(t, c.out) << c.label;
    }
}

class CalendarConversionTest : public ::testing::Test {
  protected:
    void SetUp() override { saved = programDaylightRule(); }
    void TearDown() override { setProgramDaylightRule(saved); }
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
    int16_t m, d, y, h;
    useRule(1, 0, 0);
    EXPECT_DOUBLE_EQ(greenwichToLocal(1, 1, 1990, 3, 30, 0, 6, m, d, y, h), 21.5);
    EXPECT_EQ((DateTime{m, d, y, h, 0, 0}), (DateTime{12, 31, 1989, 21, 0, 0}));

    useRule(0, 0, 0);
    greenwichToLocal(12, 31, 1990, 20, 0, 0, -10, m, d, y, h);
    EXPECT_EQ((DateTime{m, d, y, h, 0, 0}), (DateTime{1, 1, 1991, 6, 0, 0}));

    useRule(1, 0, 1);
    greenwichToLocal(12, 31, 1990, 20, 0, 0, -10, m, d, y, h);
    EXPECT_EQ((DateTime{m, d, y, h, 0, 0}), (DateTime{1, 1, 1991, 7, 0, 0})) << "Australian summer hour";

    useRule(1, 0, 0);
    greenwichToLocal(7, 1, 1990, 23, 0, 0, 6, m, d, y, h);
    EXPECT_EQ((DateTime{m, d, y, h, 0, 0}), (DateTime{7, 1, 1990, 18, 0, 0})) << "U.S. summer hour";
}

TEST_F(CalendarConversionTest, LocalToGreenwichRoundTrips) {
    useRule(1, 0, 0);
    int16_t m, d, y, h;
    localToGreenwich(7, 1, 1990, 18, 6, m, d, y, h);
    EXPECT_EQ((DateTime{m, d, y, h, 0, 0}), (DateTime{7, 1, 1990, 23, 0, 0}));

    // A local 29 February survives both conversions, across midnight either way.
    for (int zone : {-12, -5, 0, 6, 11}) {
        for (int hour : {0, 12, 23}) {
            localToGreenwich(2, 29, 1992, hour, zone, m, d, y, h);
            int16_t lm, ld, ly, lh;
            greenwichToLocal(m, d, y, h, 0, 0, zone, lm, ld, ly, lh);
            EXPECT_EQ((DateTime{lm, ld, ly, lh, 0, 0}), (DateTime{2, 29, 1992, int16_t(hour), 0, 0}))
                << "zone " << zone << " hour " << hour;
        }
    }
}

}  // namespace
