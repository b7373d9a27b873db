// celovine-sky's zones: the moment a table is for and the labels that say
// in which zone, at and around the summer-time changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sky_tool_run.h"

namespace {

constexpr const char* kChicago = " --lat 41.88N --lon 87.63W --format json";

// "2026-03-15 12:00:00" as ISO 8601 writes it, without the offset.
std::string iso(std::string moment) {
    moment[10] = 'T';
    return moment;
}

struct ZoneCase {
    const char* label;
    const char* options;
    const char* utc;
    const char* localTime;
    const char* zone;
    const char* offset;
    const char* rule;
    bool summer;
};

// Regression: --tz guessed one of the program's rules and a whole-hour zone
// for the year, so around the changes (and in zones whose law differs from
// every rule) the moment and its labels were wrong; --utc was read back
// through the local clock and lost the second pass of a repeated hour.
TEST(SkyToolZones, TablesHoldTheMomentGivenAndNameTheirZone) {
    const ZoneCase cases[] = {
        {"Chicago, a week after the spring change", "--tz America/Chicago --at '2026-03-15 12:00'",
         "2026-03-15 17:00:00", "2026-03-15 12:00:00", "America/Chicago", "-05:00", "zone database", true},
        {"Chicago, the second pass of the repeated hour", "--tz America/Chicago --utc '2026-11-01 07:30'",
         "2026-11-01 07:30:00", "2026-11-01 01:30:00", "America/Chicago", "-06:00", "zone database", false},
        {"Chicago, the first pass", "--tz America/Chicago --at '2026-11-01 01:30'", "2026-11-01 06:30:00",
         "2026-11-01 01:30:00", "America/Chicago", "-05:00", "zone database", true},
        {"London in July", "--tz Europe/London --at '2026-07-15 12:00'", "2026-07-15 11:00:00",
         "2026-07-15 12:00:00", "Europe/London", "+01:00", "zone database", true},
        {"Dublin in January", "--tz Europe/Dublin --at '2026-01-15 21:00'", "2026-01-15 21:00:00",
         "2026-01-15 21:00:00", "Europe/Dublin", "+00:00", "zone database", false},
        {"India, half an hour", "--tz Asia/Kolkata --at '2026-03-15 12:00'", "2026-03-15 06:30:00",
         "2026-03-15 12:00:00", "Asia/Kolkata", "+05:30", "zone database", false},
        {"Newfoundland in summer", "--tz America/St_Johns --at '2026-07-01 12:00'", "2026-07-01 14:30:00",
         "2026-07-01 12:00:00", "America/St_Johns", "-02:30", "zone database", true},
        {"Kiritimati, fourteen hours east", "--tz Pacific/Kiritimati --at '2026-01-01 00:00'",
         "2025-12-31 10:00:00", "2026-01-01 00:00:00", "Pacific/Kiritimati", "+14:00", "zone database",
         false},
        {"--zone with half an hour", "--zone 5:30 --rule none --at '2026-03-15 12:00'", "2026-03-15 06:30:00",
         "2026-03-15 12:00:00", "UTC+05:30", "+05:30", "none", false},
        {"--zone beyond the program's zones", "--zone 13 --rule none --at '2026-03-15 12:00'",
         "2026-03-14 23:00:00", "2026-03-15 12:00:00", "UTC+13:00", "+13:00", "none", false},
        {"--utc is the moment inside a repeated hour", "--zone 10 --rule australian --utc '1990-03-03 13:00'",
         "1990-03-03 13:00:00", "1990-03-03 23:00:00", "UTC+10:00", "+10:00", "australian", false},
        {"today's U.S. law at the default zone", "--zone -6 --at '2027-03-20 12:00'", "2027-03-20 17:00:00",
         "2027-03-20 12:00:00", "UTC-06:00", "-05:00", "usa", true},
        {"the European law in October", "--zone 1 --rule european --at '2026-10-15 12:00'",
         "2026-10-15 10:00:00", "2026-10-15 12:00:00", "UTC+01:00", "+02:00", "european", true},
    };
    SkyToolFolder folder;
    for (const ZoneCase& c : cases) {
        const ToolRun run = folder.runTool(std::string("riseset ") + c.options + kChicago);
        ASSERT_EQ(run.status, 0) << c.label << ": " << run.err;
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["utc"], iso(c.utc) + "Z") << c.label;
        EXPECT_EQ(doc["local_time"], iso(c.localTime) + c.offset) << c.label;
        EXPECT_EQ(doc["zone"], c.zone) << c.label;
        EXPECT_EQ(doc["utc_offset"], c.offset) << c.label;
        EXPECT_EQ(doc["summer_time_rule"], c.rule) << c.label;
        EXPECT_EQ(doc["summer_time"], c.summer) << c.label;
    }
}

// The Sun at Chicago a week after the 2026 spring change rises just after
// 7:00 summer time (6:02 was an hour early), and the text report's heading
// shows the clock there.
TEST(SkyToolZones, RiseTimesAndHeadingFollowTheWallClock) {
    SkyToolFolder folder;
    const ToolRun json =
        folder.runTool("riseset --tz America/Chicago --at '2026-03-15 12:00'" + std::string(kChicago));
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json sun = nlohmann::json::parse(json.out)["rows"][0];
    EXPECT_EQ(sun["body"], "Sun");
    EXPECT_NEAR(sun["rise_local_minutes"].get<double>(), 7 * 60 + 2, 6.0);
    const ToolRun text =
        folder.runTool("riseset --tz America/Chicago --at '2026-03-15 12:00' --lat 41.88N --lon 87.63W");
    EXPECT_NE(text.out.find("03/15/2026   12:00:00 DST"), std::string::npos) << text.out;
    const ToolRun winter =
        folder.runTool("riseset --tz Europe/Dublin --at '2026-01-15 21:00' --lat 53.35N --lon 6.26W");
    EXPECT_EQ(winter.out.find("DST"), std::string::npos) << "no summer time in a Dublin winter\n"
                                                         << winter.out;
}

// Regression: the "DST" mark was decided by the local date alone, so it was
// wrong on the second pass of the repeated hour and in the hours of a
// switching date before today's laws change the clock.
TEST(SkyToolZones, SummerMarkFollowsTheInstant) {
    const struct {
        const char* options;
        const char* heading;
    } cases[] = {
        {"--tz America/Chicago --utc '2026-11-01 06:30'", "11/01/2026   01:30:00 DST"},
        {"--tz America/Chicago --utc '2026-11-01 07:30'", "11/01/2026   01:30:00\n"},
        {"--zone -6 --rule usa --at '2026-11-01 00:30'", "11/01/2026   00:30:00 DST"},
        {"--zone -6 --rule usa --at '2026-03-08 01:30'", "03/08/2026   01:30:00\n"},
        {"--zone -6 --rule usa --utc '1990-10-28 05:30'", "10/27/1990   23:30:00\n"},
        {"--zone -6 --rule usa --utc '1990-10-28 04:30'", "10/27/1990   23:30:00 DST"},
    };
    SkyToolFolder folder;
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(std::string("distances --lat 41.88N --lon 87.63W ") + c.options);
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
        EXPECT_NE(run.out.find(std::string("The following are for   ") + c.heading), std::string::npos)
            << c.options << "\n"
            << run.out.substr(0, 120);
    }
}

TEST(SkyToolZones, RepeatedHourSaysWhichPassItTakes) {
    SkyToolFolder folder;
    const ToolRun run =
        folder.runTool("riseset --tz America/Chicago --at '2026-11-01 01:30'" + std::string(kChicago));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("comes twice"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("01:30 CDT"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--utc '2026-11-01 07:30:00' gives the second, 01:30 CST"), std::string::npos)
        << run.err;
}

}  // namespace
