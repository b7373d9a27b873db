// Regressions of celovine-sky found by running it as new and hostile users
// would: each test is named after the fault it catches.
#include <gtest/gtest.h>

#include <string>

#include "sky_tool_run.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A moment near either end of the years 1000 to 9999 that crosses the range
// in local or in Greenwich time was drawn as today (the frozen clock refused
// it silently) or with a year of 999; charts of it named a CELOVINE_CLOCK the
// user never set. Such a moment is refused naming the option; one just
// inside the range is drawn as given.
TEST(SkyToolFaults, MomentsCrossingTheYearRangeBecameTodayOrYear999) {
    const struct {
        const char* arguments;
        const char* said;  // nullptr: accepted
    } cases[] = {
        {"positions --utc '9999-12-31 23:00' --zone 12 --format json", "10000-01-01 11:00:00 local time"},
        {"positions --utc '1000-01-01 00:30' --zone -11 --format json", "0999-12-31 13:30:00 local time"},
        {"positions --at '1000-01-01 00:00' --zone 1 --format json", "in Greenwich time (0999-12-31"},
        {"horizon -o a.png --at '1000-01-01 00:00' --zone 1", "in Greenwich time (0999-12-31"},
        {"positions --utc '9999-12-31 23:00' --zone 0 --format json", nullptr},
        {"positions --at '1000-01-01 01:00' --zone 1 --format json", nullptr},
    };
    SkyToolFolder folder;
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_FALSE(has(run.err, "CELOVINE_CLOCK")) << c.arguments << ": " << run.err;
        if (c.said) {
            EXPECT_EQ(run.status, 2) << c.arguments;
            EXPECT_TRUE(has(run.err, "outside the years 1000 to 9999")) << c.arguments << ": " << run.err;
            EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
            EXPECT_TRUE(run.out.empty()) << c.arguments;
        } else {
            EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
            EXPECT_TRUE(has(run.out, "9999-12-31 23:00:00") || has(run.out, "1000-01-01 01:00:00"))
                << c.arguments << ": " << run.out.substr(0, 300);
        }
    }
    EXPECT_TRUE(folder.readFile("a.png").empty());
}

}  // namespace
