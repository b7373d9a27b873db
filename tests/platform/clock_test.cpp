#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace clk = plat::clock;

namespace {

TEST(ClockSettingTest, GoodAndBadValues) {
    struct Case {
        const char* label;
        const char* text;
        bool good;
    };
    const Case cases[] = {
        {"plain", "1994-06-21 22:30:05", true},
        {"leap day", "2000-02-29 00:00:00", true},
        {"last second", "1999-12-31 23:59:59", true},
        {"no leap day in 1900", "1900-02-29 12:00:00", false},
        {"month 13", "1994-13-01 00:00:00", false},
        {"day 0", "1994-01-00 00:00:00", false},
        {"April 31", "1994-04-31 00:00:00", false},
        {"hour 24", "1994-01-01 24:00:00", false},
        {"second 60", "1994-01-01 00:00:60", false},
        {"date only", "1994-01-01", false},
        {"trailing text", "1994-01-01 00:00:00 UTC", false},
        {"short year", "94-01-01 00:00:00", false},
        {"letters", "199x-01-01 00:00:00", false},
        {"T separator", "1994-01-01T00:00:00", false},
        {"sign", "1994-01-01 -1:00:00", false},
        {"empty", "", false},
        {"first year taken", "1000-01-01 00:00:00", true},
        {"year 999, shown as 1000 before", "0999-06-15 21:30:00", false},
        {"year 1", "0001-01-01 00:00:00", false},
    };
    for (const Case& c : cases) {
        clk::CivilTime t;
        EXPECT_EQ(clk::parseClockSetting(c.text, t), c.good) << c.label;
    }
    clk::CivilTime none;
    EXPECT_FALSE(clk::parseClockSetting(nullptr, none));
}

TEST(ClockSettingTest, FrozenValueIsTheLocalTime) {
    ::setenv("CELOVINE_CLOCK", "1994-06-21 22:30:05", 1);
    clk::CivilTime t = clk::localTime();
    ::unsetenv("CELOVINE_CLOCK");
    EXPECT_EQ(t.year, 1994);
    EXPECT_EQ(t.month, 6);
    EXPECT_EQ(t.day, 21);
    EXPECT_EQ(t.hour, 22);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 5);
    EXPECT_EQ(t.hundredths, 0);
}

TEST(ClockDelayTest, DelayLastsAtLeastItsTime) {
    double start = clk::monotonicMs();
    clk::delayMs(20);
    double elapsed = clk::monotonicMs() - start;
    EXPECT_GE(elapsed, 20.0);
}

// Simulated time (headless) moves only when the program waits, so a delay
// ends at exactly its length; the civil clock follows it from the system's
// time at the switch, unless CELOVINE_CLOCK freezes it.
class SimulatedClockTest : public testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("CELOVINE_CLOCK");
        clk::useSimulatedTime(true);
    }
    void TearDown() override {
        clk::useSimulatedTime(false);
        ::unsetenv("CELOVINE_CLOCK");
    }
};

int secondOfDay(const clk::CivilTime& t) {
    return (t.hour * 60 + t.minute) * 60 + t.second;
}

TEST_F(SimulatedClockTest, DelaysAndStepsAddUpExactly) {
    EXPECT_EQ(clk::monotonicMs(), 0.0);
    clk::delayMs(20);
    EXPECT_EQ(clk::monotonicMs(), 20.0);
    clk::sleepMs(5);
    EXPECT_EQ(clk::monotonicMs(), 25.0);
    for (int frame = 0; frame < 60; ++frame) clk::advanceMs(1000.0 / 60.0);
    EXPECT_NEAR(clk::monotonicMs(), 1025.0, 1e-4) << "60 frames make a second";
    clk::advanceMs(-3.0);
    EXPECT_NEAR(clk::monotonicMs(), 1025.0, 1e-4) << "time never runs back";
}

// A delay that starts between two milliseconds (after a frame) once ended a
// millisecond late: the rounding of its last slice saw 5.000000000000004 ms.
TEST_F(SimulatedClockTest, DelayAfterAFrameEndsOnTime) {
    clk::advanceMs(1000.0 / 60.0);
    const double afterFrame = clk::monotonicMs();
    clk::delayMs(25);
    EXPECT_NEAR(clk::monotonicMs() - afterFrame, 25.0, 1e-5);
}

TEST_F(SimulatedClockTest, CivilTimeFollowsSimulatedTime) {
    const clk::CivilTime start = clk::localTime();
    clk::advanceMs(65 * 1000.0);
    const clk::CivilTime later = clk::localTime();
    EXPECT_EQ((secondOfDay(later) - secondOfDay(start) + 86400) % 86400, 65);
}

TEST_F(SimulatedClockTest, FrozenCivilTimeStaysFrozen) {
    ::setenv("CELOVINE_CLOCK", "1994-06-21 22:30:05", 1);
    clk::advanceMs(3 * 3600 * 1000.0);
    const clk::CivilTime t = clk::localTime();
    EXPECT_EQ(t.hour, 22);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 5);
}

TEST_F(SimulatedClockTest, SwitchingOffGoesBackToTheWallClock) {
    clk::advanceMs(1e9);
    clk::useSimulatedTime(false);
    EXPECT_FALSE(clk::simulatedTime());
    EXPECT_LT(clk::monotonicMs(), 1e9);
}

}  // namespace

namespace {

// The program empties TZ for itself; the civil time must still be read in
// the zone the process started with, not in Greenwich time.
TEST(ClockZoneTest, LocalTimeIgnoresTimeZoneChangesMadeByTheProgram) {
    const char* original = std::getenv("TZ");
    std::string saved = original ? original : "";
    clk::CivilTime east, west;
    for (int attempt = 0; attempt < 3;
         ++attempt) {  // retry when a minute boundary falls between the readings
        ::setenv("TZ", "AAA-5", 1);
        ::tzset();  // as any use of the C library's zone functions would
        east = clk::localTime();
        ::setenv("TZ", "", 1);
        ::tzset();
        west = clk::localTime();
        if (east.minute == west.minute) break;
    }
    if (original) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_EQ(east.hour, west.hour);
    EXPECT_EQ(east.day, west.day);
}

}  // namespace
