// celovine-sky's tables that say when and where they are: the CSV heading,
// rise and set as instants with the mark of another date, and tables over
// a range of dates (--days) or moments (--every, --until).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sky_tool_run.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The row of a body (its first cell) as cells, from CSV lines.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line + ",");
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
    return out;
}

// The moment column of a body's rows, in order.
std::vector<std::string> bodyMoments(const std::string& csv, const std::string& body) {
    std::vector<std::string> moments;
    for (const std::string& line : lines(csv))
        if (line.rfind(body + ",", 0) == 0) moments.push_back(cells(line).back());
    return moments;
}

TEST(SkyToolRanges, CsvHeadingNamesMomentPlaceZoneAndModel) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "positions --tz America/Chicago --lat 41.88N --lon 87.63W --at '2026-03-15 12:00' --format csv "
        "--ephemeris classic");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> l = lines(run.out);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "# celovine-sky positions");
    EXPECT_EQ(l[1].rfind("# moment: 2026-03-15T17:00:00Z = 2026-03-15T12:00:00-05:00 local", 0), 0u) << l[1];
    EXPECT_EQ(l[2], "# place: latitude 41.88 (north positive), longitude -87.63 (east positive)");
    EXPECT_EQ(l[3], "# zone: America/Chicago, summer-time rule zone database, summer time");
    EXPECT_EQ(l[4], "# model: classic");
    EXPECT_EQ(l[5].rfind("body,", 0), 0u) << l[5];
    EXPECT_NE(l[5].find(",moment"), std::string::npos) << l[5];
}

// The rise/set table of 12 January 2026 at noon in Sydney by the model, as JSON.
nlohmann::json sydneyRiseSetJson(const std::string& model) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "riseset --zone 10 --rule none --lat -33.87 --lon 151.21 --at '2026-01-12 12:00' --format json "
        "--ephemeris " +
        model);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

// Regression: a row's rise could silently be the next date's event (the
// Moon's rise at 8 minutes on 12 January in Sydney is 13 January 00:08).
TEST(SkyToolRanges, RiseAndSetAreInstantsMarkedWithTheirDate) {
    const nlohmann::json doc = sydneyRiseSetJson("classic");
    for (const nlohmann::json& row : doc["rows"]) {
        const std::string rise = row["rise_time"];
        const int day = row["rise_day"];
        EXPECT_EQ(rise.substr(0, 10), day == 1 ? "2026-01-13" : "2026-01-12") << row["body"];
        EXPECT_EQ(rise.substr(19), "+10:00") << row["body"];
        if (row["body"] == "Moon") {
            EXPECT_EQ(day, 1) << "the Moon's rise after midnight is the next date's";
        }
        if (row["body"] == "Sun") {
            EXPECT_EQ(day, 0);
            EXPECT_EQ(rise.substr(0, 13), "2026-01-12T04");
            const std::string transit = row["transit_time"];
            EXPECT_EQ(transit.substr(0, 16), "2026-01-12T11:57") << "the Sun crosses the meridian near noon";
        }
    }
}

// The accurate model's table gives the transit too: the Sun's at local
// apparent noon, 12:03 in Sydney in January.
TEST(SkyToolRanges, AccurateTableGivesTheTransit) {
    const nlohmann::json doc = sydneyRiseSetJson("accurate");
    ASSERT_TRUE(doc.contains("rows"));
    for (const nlohmann::json& row : doc["rows"]) {
        ASSERT_TRUE(row["transit_time"].is_string()) << row["body"];
        const std::string transit = row["transit_time"];
        const int day = row["transit_day"];
        EXPECT_EQ(transit.substr(0, 10), day == 1 ? "2026-01-13" : "2026-01-12") << row["body"];
        if (row["body"] == "Sun") {
            EXPECT_EQ(transit.substr(0, 16), "2026-01-12T12:03");
        }
    }
}

// One row per body and date, the same wall-clock time each date, across the
// European spring change (the offset in each row's moment follows it).
TEST(SkyToolRanges, DaysGiveOneRowPerBodyAndDate) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "riseset --days 3 --tz Europe/Paris --lat 48.85N --lon 2.35E --at '2026-03-28 12:00' --format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bodyMoments(run.out, "Sun"),
              (std::vector<std::string>{"2026-03-28T12:00:00+01:00", "2026-03-29T12:00:00+02:00",
                                        "2026-03-30T12:00:00+02:00"}));
}

// Every hour through Chicago's spring change: the clock skips 2:00.
TEST(SkyToolRanges, EveryStepUntilAMoment) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "positions --tz America/Chicago --lat 41.88N --lon 87.63W --at '2026-03-08 00:00' --every 1h "
        "--until '2026-03-08 04:00' --format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bodyMoments(run.out, "Moon"),
              (std::vector<std::string>{"2026-03-08T00:00:00-06:00", "2026-03-08T01:00:00-06:00",
                                        "2026-03-08T03:00:00-05:00", "2026-03-08T04:00:00-05:00"}));
    const ToolRun text =
        folder.runTool("distances --at '1994-06-15 21:00' --every 30m --until '1994-06-15 22:00'");
    ASSERT_EQ(text.status, 0) << text.err;
    size_t reports = 0;
    for (size_t at = text.out.find("The following are for"); at != std::string::npos;
         at = text.out.find("The following are for", at + 1))
        ++reports;
    EXPECT_EQ(reports, 3u) << "one report a moment";
}

TEST(SkyToolRanges, RangesThatCannotBeMadeAreRefused) {
    const struct {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"positions --every 1h", "--every and --until go together"},
        {"positions --until '1994-06-16 00:00'", "--every and --until go together"},
        {"positions --days 2 --every 1h --until '1994-06-16 00:00'", "--days and --every"},
        {"horizon -o a.png --days 2", "make the tables positions, riseset and distances"},
        {"positions --days 0", "--days '0'"},
        {"positions --every 1x --until '1994-06-16 00:00'", "--every '1x'"},
        {"positions --at '1994-06-15 21:00' --every 1h --until '1994-06-15 20:00'",
         "before the table's first"},
        {"positions --at '1994-06-15 21:00' --every 1s --until '1994-06-16 21:00'",
         "more than 10000 moments"},
    };
    SkyToolFolder folder;
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << ": " << run.err;
    }
}

}  // namespace
