// The system clock read as local civil time and turned into Greenwich time.
#include "sky/clock_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "astro/calendar.h"

namespace {

std::time_t fineSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

DateTime greenwichOf(std::time_t instant) {
    std::tm utc{};
    gmtime_r(&instant, &utc);
    return DateTime{int16_t(utc.tm_mon + 1), int16_t(utc.tm_mday), int16_t(utc.tm_year + 1900),
                    int16_t(utc.tm_hour),    int16_t(utc.tm_min),  int16_t(utc.tm_sec)};
}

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

// Regression: "now" was the machine's clock read as the observer's local
// time, so on a machine whose clock shows Greenwich time the default place
// was six hours ahead. The system clock gives the instant, whatever zone the
// machine shows it in and whatever the observer's zone.
TEST(ClockReadingTest, SystemClockGivesTheInstantInEveryZone) {
    const char* old = std::getenv("CELOVINE_CLOCK");
    const std::string keep = old ? old : "";
    unsetenv("CELOVINE_CLOCK");
    const char* oldZone = std::getenv("TZ");
    const std::string keepZone = oldZone ? oldZone : "";
    for (const char* machineZone : {"UTC0", "AAA-5", "BBB+8"}) {
        setenv("TZ", machineZone, 1);
        tzset();
        for (int observerZone : {6, 0, -10}) {
            // The reading lies between the instants read just before and
            // just after it, on the fine clock the program reads (time()
            // follows a coarser one that can still show the last second).
            DateTime g, before, after;
            for (int attempt = 0; attempt < 3; ++attempt) {  // again when the thread was held past a second
                const std::time_t first = fineSeconds();
                readClock(observerZone, g);
                const std::time_t last = fineSeconds();
                before = greenwichOf(first);
                after = greenwichOf(last);
                if (last - first <= 1) break;
            }
            EXPECT_TRUE(g == before || g == after) << machineZone << ", observer's zone " << observerZone;
        }
    }
    if (oldZone)
        setenv("TZ", keepZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    if (old) setenv("CELOVINE_CLOCK", keep.c_str(), 1);
}

}  // namespace
