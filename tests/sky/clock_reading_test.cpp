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

}  // namespace
