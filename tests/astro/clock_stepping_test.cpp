/*
 * Steps a DateTime with stepClock and compares every field with a result written out by hand. The
 * first test makes one call per table row, with the mode choosing the unit and the rate giving a
 * signed number of units. The second makes long runs in both directions until the calendar's
 * limits hold the date. stepClock changes its argument in place, so the table works on copies
 * while the long run carries its state from call to call.
 */
#include "astro/clock_stepping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"

namespace {

struct StepCase {
    const char* label;
    DateTime from;
    int mode, rate;
    DateTime to;
};

TEST(ClockSteppingTest, OneStepInEveryMode) {
    // DateTime lists month, day, year, then the time. A month or year step keeps the day number
    // and lets it spill over: 31 January 1990 becomes 31 February, three days past the 28th, so 3
    // March; in leap year 1992 it is 2 March.
    const StepCase cases[] = {
        {"sidereal day forward", {1, 1, 1990, 0, 0, 0}, 7, 1, {1, 1, 1990, 23, 56, 4}},
        {"sidereal day back", {1, 1, 1990, 0, 0, 0}, 7, -1, {12, 31, 1989, 0, 3, 56}},
        {"lunar day", {1, 1, 1990, 0, 0, 0}, 8, 1, {1, 2, 1990, 0, 50, 30}},
        {"seconds back a minute", {1, 1, 1990, 12, 0, 0}, 1, -60, {1, 1, 1990, 11, 59, 0}},
        {"minutes across midnight", {12, 31, 1990, 23, 30, 0}, 2, 45, {1, 1, 1991, 0, 15, 0}},
        {"hours back across a year", {1, 1, 1990, 1, 0, 0}, 3, -2, {12, 31, 1989, 23, 0, 0}},
        {"months forward five years", {3, 1, 1990, 0, 0, 0}, 5, 60, {3, 1, 1995, 0, 0, 0}},
        {"months back thirteen", {1, 1, 1990, 0, 0, 0}, 5, -13, {12, 1, 1988, 0, 0, 0}},
        {"31 January plus a month", {1, 31, 1990, 0, 0, 0}, 5, 1, {3, 3, 1990, 0, 0, 0}},
        {"31 January plus a month, leap", {1, 31, 1992, 0, 0, 0}, 5, 1, {3, 2, 1992, 0, 0, 0}},
        {"sixty days at once", {1, 31, 1990, 0, 0, 0}, 4, 60, {4, 1, 1990, 0, 0, 0}},
        {"days back past March", {3, 1, 1992, 0, 0, 0}, 4, -1, {2, 29, 1992, 0, 0, 0}},
        {"leap day plus a year", {2, 29, 1992, 0, 0, 0}, 6, 1, {3, 1, 1993, 0, 0, 0}},
        {"two-digit year read as 1900s", {6, 1, 90, 0, 0, 0}, 6, 1, {6, 1, 1991, 0, 0, 0}},
        {"illegal mode only normalises", {6, 1, 1990, 5, 6, 7}, 9, 10, {6, 1, 1990, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        DateTime t = c.from;
        // Mode 9 returns false yet still leaves a normalised date, so the second check applies to
        // that row too.
        EXPECT_EQ(stepClock(t, c.mode, c.rate), c.mode >= 1 && c.mode <= 8) << c.label;
        EXPECT_EQ(t, c.to) << c.label;
    }
}

TEST(ClockSteppingTest, LongRunOfYearsStopsAtTheCalendarsEdge) {
    DateTime t{7, 4, 1990, 12, 0, 0};
    // A thousand steps of 60 years ask for 60,000 years, so the later calls push against a date
    // already held at the limit.
    for (int i = 0; i < 1000; ++i) stepClock(t, 6, 60);
    EXPECT_EQ(t, (DateTime{12, 31, kLastCalendarYear, 10, 59, 59}));
    stepClock(t, 4, 60);
    EXPECT_EQ(t.year, kLastCalendarYear) << "other modes stay held too";

    for (int i = 0; i < 1000; ++i) stepClock(t, 6, -60);
    EXPECT_EQ(t, (DateTime{1, 1, kFirstCalendarYear, 12, 0, 0}));
    EXPECT_TRUE(std::isfinite(dayNumber(t)));
    // The lower limit is a moment, not a date: 11:59:59 on the same day is already too early.
    stepClock(t, 1, -1);
    EXPECT_EQ(t, (DateTime{1, 1, kFirstCalendarYear, 12, 0, 0})) << "even a second back is held";
}

}  // namespace
