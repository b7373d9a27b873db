// A series of charts in one command: its steps, its moments across month
// and year ends, its file names, and the command end to end.
#include "sky_tool/chart_series.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sky_tool_run.h"

namespace {

std::string text(const CivilMoment& m) {
    return momentText(m);
}

TEST(ChartSeriesTest, MomentsRunOverMonthAndYearEndsToTheLastOne) {
    CivilMoment start;
    ASSERT_TRUE(readMoment("2023-12-30 21:00", start));
    // The step is in seconds, so 86400 is one day.
    ChartSeries daily{86400, {}};
    ASSERT_TRUE(readSeriesEnd("2024-03-01", daily.until));  // the end of that day
    const std::vector<CivilMoment> days = seriesMoments(start, daily);
    // Index 0 is December 30, so January 1 is index 2 and February 29, 59 days later, is index 61.
    // A step that skipped the leap day would give 62 moments and put March 1 at index 61.
    ASSERT_EQ(days.size(), 63u);  // 2 days of 2023, 31 + 29 + 1 of 2024
    EXPECT_EQ(text(days[2]), "2024-01-01 21:00:00");
    EXPECT_EQ(text(days[61]), "2024-02-29 21:00:00");
    EXPECT_EQ(text(days.back()), "2024-03-01 21:00:00");

    // The third moment falls exactly on the end, which shows that the end itself belongs to the
    // series.
    ChartSeries hours{6 * 3600, {}};
    ASSERT_TRUE(readSeriesEnd("2023-12-31 09:00", hours.until));
    EXPECT_EQ(seriesMoments(start, hours).size(), 3u);  // 21:00, 03:00, 09:00

    // Even the end of December 29 comes before the start at 21:00 on December 30, so not even the
    // start is returned.
    ChartSeries backwards{86400, {}};
    ASSERT_TRUE(readSeriesEnd("2023-12-29", backwards.until));
    EXPECT_TRUE(seriesMoments(start, backwards).empty());
    // One chart a minute for over 900 years would be hundreds of millions of moments. The result
    // is an empty list, not one cut short at the limit.
    ChartSeries endless{60, {}};
    ASSERT_TRUE(readSeriesEnd("2999-12-31", endless.until));
    EXPECT_TRUE(seriesMoments(start, endless).empty());  // past the most charts a command makes
}

TEST(ChartSeriesTest, FileNamesTakeTheMomentsDateAndTime) {
    CivilMoment m;
    ASSERT_TRUE(readMoment("2026-03-07 05:09", m));
    std::string name;
    ASSERT_TRUE(seriesFileName("chart-%Y%m%d.png", m, name));
    EXPECT_EQ(name, "chart-20260307.png");
    // March 7 is day 31 + 28 + 7 = 66 of 2026, padded to three digits by %j. The slash passes
    // through, so a pattern can name a folder.
    ASSERT_TRUE(seriesFileName("sky/%Y-%j-%a-%H%M.svg", m, name));
    EXPECT_EQ(name, "sky/2026-066-Sat-0509.svg");
    EXPECT_FALSE(seriesFileName("", m, name));
}

TEST(ChartSeriesTest, OneCommandWritesEachChartOfTheSeries) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "horizon --style screen --ephemeris classic --lat 45N --lon 93W --at '1994-06-15 21:30' --every 1d "
        "--until 1994-06-17 -o '" +
        folder.path() + "/chart-%Y%m%d.png'");
    ASSERT_EQ(run.status, 0) << run.err;
    const ToolRun single = folder.runTool(
        "horizon --style screen --ephemeris classic --lat 45N --lon 93W --at '1994-06-16 21:30' -o '" +
        folder.path() + "/single.png'");
    ASSERT_EQ(single.status, 0) << single.err;
    for (const char* day : {"15", "16", "17"})
        EXPECT_TRUE(std::filesystem::exists(folder.path() + "/chart-199406" + day + ".png")) << day;
    // The middle chart must match, byte for byte, the same moment drawn by a command of its own,
    // so nothing may carry over from the chart drawn before it.
    EXPECT_EQ(folder.readFile("chart-19940616.png"), folder.readFile("single.png"));
}

// The pictures are encoded while the next charts are drawn, but written in
// order: a chart that cannot be written ends the series with every chart
// before it written and none after it.
TEST(ChartSeriesTest, ASeriesEndsAtTheFirstChartThatCannotBeWritten) {
    SkyToolFolder folder;
    // Day 8 is the only one without a folder, which makes its chart the one that cannot be
    // written. The folder names have no leading zero, to match %-d in the pattern below.
    for (int day = 1; day <= 12; ++day)
        if (day != 8) std::filesystem::create_directories(folder.path() + "/" + std::to_string(day));
    const ToolRun run = folder.runTool(
        "horizon --style screen --ephemeris classic --lat 45N --lon 93W --at '1994-06-01 21:30' --every 1d "
        "--until 1994-06-12 -o '" +
        folder.path() + "/%-d/chart.png'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("/8/chart.png"), std::string::npos) << run.err;
    // Days 9 to 12 do have folders, so their missing charts show that the series stopped, not that
    // their own writes failed.
    for (int day = 1; day <= 12; ++day)
        EXPECT_EQ(std::filesystem::exists(folder.path() + "/" + std::to_string(day) + "/chart.png"), day < 8)
            << day;
}

TEST(ChartSeriesTest, ASeriesThatCannotBeMadeIsRefused) {
    struct Case {
        const char* label;
        const char* arguments;
        const char* says;
    };
    // The text in the last column has to appear in the error output, so each refusal is checked
    // for its own reason and not just for failing.
    const Case cases[] = {
        {"no end", "horizon --at '1994-06-15 21:30' --every 1d -o 'c-%d.png'", "go together"},
        {"a day count", "horizon --at '1994-06-15 21:30' --days 3 -o 'c-%d.png'", "--days"},
        {"no start", "horizon --every 1d --until 1994-06-20 -o 'c-%d.png'", "--at or --utc"},
        {"one file", "horizon --at '1994-06-15 21:30' --every 1d --until 1994-06-20 -o c.png", "of its own"},
        {"backwards", "horizon --at '1994-06-15 21:30' --every 1d --until 1994-06-01 -o 'c-%d.png'",
         "before"},
        {"bad step", "horizon --at '1994-06-15 21:30' --every 1y --until 1994-06-20 -o 'c-%d.png'",
         "--every"},
    };
    SkyToolFolder folder;
    for (const Case& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        // A refused command line exits with 2, while a chart that fails to be written, as in the
        // test above, exits with 1.
        EXPECT_EQ(run.status, 2) << c.label;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.label << ": " << run.err;
    }
}

}  // namespace
