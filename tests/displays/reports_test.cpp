/*
 * Checks the distance, position and rise/set reports by drawing them into the text screen's cells
 * and comparing whole rows of characters. A test builds a request from default settings, passes it
 * to refreshReport or runReport, then reads the screen back as trimmed strings. refreshReport also
 * changes the request it is given: it draws the current moment and then moves it one step on, so a
 * request used twice shows two different dates. The settings, the screen, the key queue and the
 * environment are shared by the whole process, so tests set or restore what they depend on.
 */
#include "displays/reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/display_requests.h"
#include "test_settings.h"

namespace {

// Row and column indexes count from 0 here. Trailing blanks are cut; on a blank row
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes an empty string.
std::vector<std::string> screenRows() {
    std::vector<std::string> rows;
    for (int r = 0; r < plat::text::kRows; ++r) {
        std::string row;
        for (int c = 0; c < plat::text::kColumns; ++c)
            row += char(plat::text::cells()[r * plat::text::kColumns + c].character);
        rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    return rows;
}

// Row and column count from 1, as in gotoXY, so the body in rows[12] has its colour at row 13.
int rowAttribute(int row, int column) {
    return plat::text::cells()[(row - 1) * plat::text::kColumns + column - 1].attribute;
}

class ReportsTest : public ::testing::Test {
  protected:
    // The defaults must be in place before request() runs, because it derives the observer from
    // the global settings.
    void SetUp() override {
        saved = settings;
        settings = Settings{};
        plat::text::setTextMode(plat::text::kColour80);
    }
    void TearDown() override { settings = saved; }

    // The default observer at 1990 January 1, 12h Greenwich, stepping by days.
    ReportRequest request() {
        // With the default settings local time is six hours behind Greenwich, so noon GMT is drawn
        // as 06:00:00 in the reports.
        ReportRequest r = reportRequestFromSettings(settings);
        r.moment = {1, 1, 1990, 12, 0, 0};
        r.updateMode = 4;
        r.updateRate = 1;
        return r;
    }
    Settings saved;
};

TEST_F(ReportsTest, DistanceReportLayout) {
    // Longer rows of an earlier refresh must not show past the new rows' ends.
    for (int row = 13; row <= 22; ++row) {
        plat::text::gotoXY(1, row);
        // 79 characters from column 1 end one short of column 80, which keeps the cursor from
        // running into the next row.
        plat::text::writeText(std::string(79, 'X').c_str());
    }
    ReportRequest r = request();
    refreshReport(ReportKind::Distances, r);
    const auto rows = screenRows();
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], "The following are for   01/01/1990   06:00:00");
    EXPECT_EQ(rows[2], "                        01/01/1990   12:00:00 GMT");
    // Day 0 is 31 December 1979: ten years with three leap days are 3,653 days, 1 January 1990 is
    // one more, and noon adds the half.
    EXPECT_EQ(rows[4], "Days since Jan 0 1980:   3,654.50000          Updating: 1 Day");
    EXPECT_EQ(rows[6], "1 AU (Astronomical Units) = 92.96 MM (Million Miles)");
    EXPECT_EQ(rows[10], std::string(74, '-'));
    // Miles come from the unrounded distance: 91.404 / 92.96 is about 0.98326, while the rounded
    // 0.983 would give 91.38.
    EXPECT_EQ(rows[12], "Sun        0.000          0.983               0.000              91.404");
    EXPECT_EQ(rows[15], "Ear        0.983          0.000              91.404               0.000");
    EXPECT_EQ(rows[18], "Sat       10.070         11.050             936.100           1,027.150");
    EXPECT_EQ(rows[21], "Plu       29.686         30.240           2,759.511           2,811.043");
    EXPECT_EQ(rows[22], "") << "the Moon is never listed";
    // The low four bits of a text attribute are the foreground colour; the mask drops background
    // and blink.
    EXPECT_EQ(rowAttribute(13, 1) & 0x0f, 15) << "the Sun's colour in symbol set 0";
    EXPECT_EQ(rowAttribute(17, 1) & 0x0f, 12) << "Mars's colour";
    EXPECT_EQ(r.moment, (DateTime{1, 2, 1990, 12, 0, 0})) << "one step after the refresh";
}

TEST_F(ReportsTest, PositionReportRows) {
    ReportRequest r = request();
    refreshReport(ReportKind::Positions, r);
    const auto rows = screenRows();
    EXPECT_EQ(rows[2], "The following are for   01/01/1990   06:00:00");
    EXPECT_EQ(rows[7], "Body       Right Asc       Declination       Altitude (deg)   Azimuth (deg)");
    EXPECT_EQ(rows[8], std::string(75, '-'));
    // \370 is the degree sign in code page 437, one byte in a cell. An octal escape ends after
    // three digits, so text after it is not swallowed.
    EXPECT_EQ(rows[10], "Sun         18h 47m         -23\370 00'           -18.60\370           104.27\370");
    EXPECT_EQ(rows[13], "Mars        16h 32m         -21\370 57'             3.58\370           126.35\370");
    EXPECT_EQ(rows[14], "Jup         06h 21m         +23\370 14'            14.41\370           288.60\370");
    EXPECT_EQ(rows[19], "Moon        22h 19m         -09\370 03'           -44.00\370            48.87\370");
}

TEST_F(ReportsTest, RiseSetReportRows) {
    ReportRequest r = request();
    refreshReport(ReportKind::RiseSet, r);
    const auto rows = screenRows();
    EXPECT_EQ(rows[7], "Body        Phase     Mag      Rise      Set    Up    Total Rise");
    EXPECT_EQ(rows[8], std::string(64, '-'));
    // Total is set minus rise: 16:28 - 7:47 = 8:41. The column under Up stays blank because 6:00
    // lies before the rise.
    EXPECT_EQ(rows[10], "Sun         180.0\370  -26.7      7:47     16:28            8:41")
        << "not up at 6:00";
    // The set time belongs to the next day: 7:58 from 16:02 to midnight plus 7:27 gives 15:25.
    // \030 is code page 437's up arrow.
    EXPECT_EQ(rows[14], "Jup         358.9\370   -2.3     16:02      7:27   \030       15:25")
        << "up across midnight";
    EXPECT_EQ(rows[19], "Moon        307.4\370   -0.9     10:31     21:45           11:14");

    // Far north at midsummer the Sun never sets; far south it never rises.
    r = request();
    r.moment = {6, 21, 1990, 12, 0, 0};
    r.place.latitudeDegrees = 80;
    for (int16_t& show : r.showBody) show = 0;
    r.showBody[Sun] = 1;
    refreshReport(ReportKind::RiseSet, r);
    EXPECT_EQ(screenRows()[10], "Sun         180.0\370  -26.7       Never Sets      \030       24:00");
    r.place.latitudeDegrees = -80;
    // The refresh above moved the moment on to June 22, so the date is set again.
    r.moment = {6, 21, 1990, 12, 0, 0};
    refreshReport(ReportKind::RiseSet, r);
    EXPECT_EQ(screenRows()[10], "Sun         180.0\370  -26.7      Never Rises               0:00");
}

TEST_F(ReportsTest, EveryBodySwitchedOffLeavesTheHeaderOnly) {
    for (ReportKind kind : {ReportKind::Distances, ReportKind::RiseSet, ReportKind::Positions}) {
        plat::text::setTextMode(plat::text::kColour80);
        ReportRequest r = request();
        for (int16_t& show : r.showBody) show = 0;
        refreshReport(kind, r);
        const auto rows = screenRows();
        // These are the rows where the Sun's line stands when bodies are shown; the distance
        // report's header is two rows longer.
        const int firstRow = kind == ReportKind::Distances ? 12 : 10;
        for (int row = firstRow; row < plat::text::kRows; ++row) EXPECT_EQ(rows[row], "") << row;
    }
}

TEST_F(ReportsTest, SystemClockModeReadsTheClockEveryRefresh) {
    setenv("CELOVINE_CLOCK", "1994-06-15 21:30:00", 1);
    ReportRequest r = request();
    r.updateMode = 0;
    refreshReport(ReportKind::Distances, r);
    const auto rows = screenRows();
    // Summer time makes the local clock five hours behind Greenwich instead of six, so 21:30 falls
    // on the next GMT date at 02:30. The request's 1990 moment is not used in this mode.
    EXPECT_EQ(rows[1], "The following are for   06/15/1994   21:30:00 DST");
    EXPECT_EQ(rows[2], "                        06/16/1994   02:30:00 GMT");
    EXPECT_EQ(rows[4].find("Real Time") != std::string::npos, true);
    // The variable would otherwise stay set for later tests in the same process.
    unsetenv("CELOVINE_CLOCK");
}

// The loop: Enter refreshes, A starts auto update, the next key only stops
// it, Escape quits. Each refresh steps the moment by a day, so the date on
// the screen counts the refreshes.
TEST_F(ReportsTest, KeysRefreshRunAutoUpdateAndQuit) {
    struct {
        const char* label;
        std::vector<int> keys;  // -1 queues an extended Up key
        const char* lastDate;
    } cases[] = {
        {"escape at once", {27}, "01/01/1990"},
        {"one refresh", {13, 27}, "01/02/1990"},
        {"extended key refreshes once", {-1, 27}, "01/02/1990"},
        {"stopping key neither refreshes nor quits", {'a', 'x', 27}, "01/02/1990"},
        {"capital A", {13, 'A', 'x', 13, 27}, "01/04/1990"},
    };
    for (const auto& c : cases) {
        plat::text::setTextMode(plat::text::kColour80);
        plat::keys::clearKeys();
        for (int key : c.keys) {
            if (key == -1)
                plat::keys::pushExtendedKey(plat::keys::kScanUp);
            else
                plat::keys::pushKey(key);
        }
        runReport(ReportKind::Distances, request());
        // Row 2 is the GMT line, whose date starts after 24 blanks.
        EXPECT_EQ(screenRows()[2].substr(24, 10), c.lastDate) << c.label;
        // A key left in the queue would mean the loop quit early or read an extended key only in
        // part.
        EXPECT_FALSE(plat::keys::keyWaiting()) << c.label;
    }
}

// A long run of years at the highest rate holds at the calendar's last year
// and keeps every row a number.
TEST_F(ReportsTest, LongRunOfYearsKeepsTheDisplayRunning) {
    for (ReportKind kind : {ReportKind::Distances, ReportKind::RiseSet, ReportKind::Positions}) {
        for (int rate : {60, -60}) {
            ReportRequest r = request();
            r.updateMode = 6;
            r.updateRate = int16_t(rate);
            // 200 steps of 60 years are 12,000 years. Going forward the 134th step would pass 9999
            // (1990 + 8,040 = 10,030), and going back the 17th would pass 1000, so the remaining
            // refreshes run at the limit.
            for (int i = 0; i < 200; ++i) refreshReport(kind, r);
            std::string screen;
            for (const auto& row : screenRows()) screen += row + "\n";
            EXPECT_EQ(screen.find("nan"), std::string::npos) << screen;
            EXPECT_EQ(screen.find("inf"), std::string::npos) << screen;
            EXPECT_NE(screen.find(rate > 0 ? "12/31/9999   04:59:59" : "01/01/1000   06:00:00"),
                      std::string::npos)
                << "the local date stays inside the calendar too";
        }
    }
}

}  // namespace
