// Long runs of the stepped clock: every stepping mode at the fastest rates
// for a million steps. Every field stays in range after every step, the year
// stays inside the calendar, the moment moves the way the rate says until it
// is held at the calendar's edge, and its local date in any zone stays a
// valid date inside the calendar too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/calendar.h"
#include "astro/clock_stepping.h"

namespace {

constexpr int kSteps = 1000000;

// Why the moment is not a valid date and time, or empty when it is.
std::string fieldFault(int month, int day, int year, int hour, int minute, int second) {
    if (year < kFirstCalendarYear || year > kLastCalendarYear) return "year out of the calendar";
    if (month < 1 || month > 12) return "month out of range";
    if (day < 1 || day > monthLength(month, year)) return "day out of range";
    if (hour < 0 || hour > 23) return "hour out of range";
    if (minute < 0 || minute > 59) return "minute out of range";
    if (second < 0 || second > 59) return "second out of range";
    return "";
}

std::string describe(const DateTime& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + " " +
           std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

struct LongRun {
    int mode, rate;
};

void PrintTo(const LongRun& r, std::ostream* os) {
    *os << "mode " << r.mode << ", rate " << r.rate;
}

class ClockLongRunTest : public testing::TestWithParam<LongRun> {};

TEST_P(ClockLongRunTest, MillionStepsKeepAValidMoment) {
    const LongRun run = GetParam();
    DateTime t{6, 15, 1994, 21, 30, 0};
    double previous = dayNumber(t);
    bool held = false;  // the run has reached the calendar's edge
    int zone = -12;
    for (int i = 0; i < kSteps; ++i) {
        stepClock(t, run.mode, run.rate);
        const std::string fault = fieldFault(t.month, t.day, t.year, t.hour, t.minute, t.second);
        ASSERT_EQ(fault, "") << "step " << i << ": " << describe(t);
        const double now = dayNumber(t);
        ASSERT_TRUE(std::isfinite(now)) << "step " << i;
        if (now == previous) {
            held = true;
        } else {
            ASSERT_FALSE(held) << "step " << i << ": moved again after being held at " << describe(t);
            ASSERT_EQ(now > previous, run.rate > 0) << "step " << i << ": " << describe(t);
        }
        previous = now;
        // The local date of the moment in a zone that changes from step to step.
        if (i % 7 == 0) {
            DateHour l{0, 0, 0, 0};
            const double hours = greenwichToLocal(t, zone, l);
            ASSERT_EQ(fieldFault(l.month, l.day, l.year, l.hour, 0, 0), "")
                << "step " << i << ", zone " << zone << ": " << describe(t);
            ASSERT_TRUE(hours >= 0.0 && hours < 24.0) << hours;
            zone = zone == 12 ? -12 : zone + 1;
        }
    }
}

std::string runName(const testing::TestParamInfo<LongRun>& info) {
    static const char* const modes[] = {"",       "Seconds", "Minutes",      "Hours",    "Days",
                                        "Months", "Years",   "SiderealDays", "LunarDays"};
    return std::string(modes[info.param.mode]) + (info.param.rate < 0 ? "Back" : "On") +
           std::to_string(std::abs(info.param.rate));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ClockLongRunTest,
                         testing::Values(LongRun{1, -60}, LongRun{1, 60}, LongRun{2, -60}, LongRun{2, 60},
                                         LongRun{3, -60}, LongRun{3, 60}, LongRun{4, -60}, LongRun{4, 60},
                                         LongRun{5, -60}, LongRun{5, 60}, LongRun{6, -60}, LongRun{6, 60},
                                         LongRun{7, -60}, LongRun{7, 60}, LongRun{8, -60}, LongRun{8, 60}),
                         runName);

}  // namespace
