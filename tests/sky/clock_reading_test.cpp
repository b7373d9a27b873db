// The system clock read as local civil time and turned into Greenwich time.
#include "sky/clock_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "astro/calendar.h"

namespace {

TEST(ClockReadingTest, FrozenClockIsLocalTime) {
    const char* old = std::getenv("CELOVINE_CLOCK");
    const std::string keep = old ? old : "";
    setenv("CELOVINE_CLOCK", "1990-07-01 18:15:30", 1);
    const DaylightRule savedRule = programDaylightRule();
    setProgramDaylightRule(DaylightRule::USA);
    DateTime g;
    const double hours = readClock(6, g);
    EXPECT_EQ(g, (DateTime{7, 1, 1990, 23, 15, 30})) << "CDT 18:15 is 23:15 Greenwich";
    EXPECT_DOUBLE_EQ(hours, 23 + 15 / 60.0 + 30 / 3600.0);

    setenv("CELOVINE_CLOCK", "1990-12-31 20:00:00", 1);
    readClock(6, g);
    EXPECT_EQ(g, (DateTime{1, 1, 1991, 2, 0, 0}));
    if (old)
        setenv("CELOVINE_CLOCK", keep.c_str(), 1);
    else
        unsetenv("CELOVINE_CLOCK");
    setProgramDaylightRule(savedRule);
}

// Regression: the clock's summer hour was decided from a provisional
// Greenwich time, so the last summer hour before the autumn switch read an
// hour late. U.S. rule, zone 6.
TEST(ClockReadingTest, SummerTimeIsDecidedFromTheClocksOwnReading) {
    const char* old = std::getenv("CELOVINE_CLOCK");
    const std::string keep = old ? old : "";
    const DaylightRule savedRule = programDaylightRule();
    setProgramDaylightRule(DaylightRule::USA);
    const struct {
        const char* clock;
        DateTime greenwich;
    } cases[] = {
        {"1990-10-27 23:30:00", {10, 28, 1990, 4, 30, 0}},
        {"1990-10-28 00:30:00", {10, 28, 1990, 6, 30, 0}},
        {"1990-03-31 23:30:00", {4, 1, 1990, 5, 30, 0}},
        {"1990-04-01 01:30:00", {4, 1, 1990, 6, 30, 0}},
    };
    for (const auto& c : cases) {
        setenv("CELOVINE_CLOCK", c.clock, 1);
        DateTime g;
        readClock(6, g);
        EXPECT_EQ(g, c.greenwich) << c.clock;
    }
    if (old)
        setenv("CELOVINE_CLOCK", keep.c_str(), 1);
    else
        unsetenv("CELOVINE_CLOCK");
    setProgramDaylightRule(savedRule);
}

}  // namespace
