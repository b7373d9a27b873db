// The shell's smaller services: the fine timer's intervals, the math-error
// wrappers, the sky-map window conversions and the data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

#include "devices/text_output.h"
#include "devices/timer.h"
#include "platform/process.h"
#include "shell/data_directory.h"
#include "shell/math_errors.h"
#include "shell/sky_map_window.h"
#include "shell_test_support.h"
#include "test_settings.h"

namespace {

using shell_test::resetShellState;
using shell_test::screenText;

// The usage text's tabs (the SuperVGA list) reach the screen as blanks to the
// next stop of eight, not as the code page's symbol for character 9.
TEST(TextStreamTest, TabsMoveOnToTheNextStopInBlanks) {
    resetShellState();
    plat::text::gotoXY(1, 1);
    // A tab at the line's start gives 8 blanks and two give 16. After the eight letters the cursor
    // already stands on a stop, so the tab there moves on by a full eight.
    writeStandardOutput("\tValid\n\t\t1 - 640x400\nabcdefgh\tx\n");
    EXPECT_EQ(shell_test::screenRow(1), "        Valid");
    EXPECT_EQ(shell_test::screenRow(2), "                1 - 640x400");
    EXPECT_EQ(shell_test::screenRow(3), "abcdefgh        x");
}

TEST(FineTimerTest, IntervalsSurviveTheCounterWrap) {
    // The PC timer runs at about 1.193182 MHz, which makes 11931.8 ticks in 10 ms. Rounded to
    // 11932 that is 10.00015 ms, hence the tolerance of 1e-3.
    const FineTime tenMs = static_cast<FineTime>(std::lround(11931.81667));
    EXPECT_NEAR(elapsedMilliseconds(1000, 1000 + tenMs), 10.0, 1e-3);
    // The counter passes zero after 4096 of the 11932 ticks and ends at 7836, below its start. The
    // unsigned difference is still 11932.
    EXPECT_NEAR(elapsedMilliseconds(0xFFFFF000u, 0xFFFFF000u + tenMs), 10.0, 1e-3);
    EXPECT_NEAR(elapsedMilliseconds(5, 5), 0.0, 1e-12);
    const FineTime start = readFineTimer();
    EXPECT_GE(elapsedMilliseconds(start, readFineTimer()), 0.0);
}

TEST(MathErrorTest, ArcCosineRoundingGivesTheEndAngles) {
    resetShellState();
    // An argument this little past the end counts as rounding, so the exact end angle comes back
    // without a message or a wait.
    EXPECT_EQ(checkedAcos(-1.0000000001), std::numbers::pi);
    EXPECT_EQ(checkedAcos(1.0000000001), 0.0);
    EXPECT_NEAR(checkedAcos(0.5), std::numbers::pi / 3, 1e-15);
    EXPECT_EQ(screenText(), "");  // silently
}

TEST(MathErrorTest, OtherDomainErrorsReportAndStayFinite) {
    struct Case {
        const char* label;
        double (*function)(double);
        double argument;
        double result;
    };
    // asin falls back to the nearer end, pi / 2 or -pi / 2. The logarithm is taken of the smallest
    // normal double instead, about -708.4, so it stays finite. A negative square root and acos of
    // not a number give 0.
    const Case cases[] = {
        {"asin above 1", checkedAsin, 1.5, std::numbers::pi / 2},
        {"asin below -1", checkedAsin, -2.0, -std::numbers::pi / 2},
        {"log of a negative", checkedLog, -1.0, std::log(2.2250738585072014e-308)},
        {"log of zero", checkedLog, 0.0, std::log(2.2250738585072014e-308)},
        {"square root of a negative", checkedSqrt, -4.0, 0.0},
        {"acos of not a number", checkedAcos, std::nan(""), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetShellState();
        plat::keys::pushKey(' ');
        EXPECT_DOUBLE_EQ(c.function(c.argument), c.result);
        EXPECT_EQ(screenText(),
                  " CELOVINE has encountered an internal Math error.\n"
                  " If problem is reproducable, please send me the details.\n"
                  "Press a key\n");
        // The message has taken the queued space and not put it back.
        EXPECT_FALSE(plat::keys::keyWaiting());
    }
}

// A display whose every pass fails showed the message again after each key,
// Escape included, so the user could never leave it.
TEST(MathErrorTest, EscapeAtTheMessageStillReachesTheDisplay) {
    resetShellState();
    plat::keys::pushKey(plat::keys::kEscape);
    checkedAsin(2.0);
    // The message took the only queued key, so a waiting key here means that Escape was put back.
    // ASSERT ends the test otherwise, as the next line reads that key.
    ASSERT_TRUE(plat::keys::keyWaiting());
    EXPECT_EQ(plat::keys::readKey(), plat::keys::kEscape);
    EXPECT_FALSE(plat::keys::keyWaiting());
}

TEST(SkyMapWindowTest, ReduceKeepsTheUpperEnd) {
    // The range excludes 0 and includes its upper end for ordinary values, so 24 stays 24 while 25
    // becomes 1 and -1 becomes 23.
    EXPECT_EQ(reduceRange(24.0, 24.0), 24.0);
    EXPECT_EQ(reduceRange(25.0, 24.0), 1.0);
    EXPECT_EQ(reduceRange(-1.0, 24.0), 23.0);
    EXPECT_EQ(reduceRange(std::nan(""), 24.0), 0.0);
    // Doubles near 1e300 lie much further apart than 24, so no exact remainder is asked for, only
    // one within the range.
    EXPECT_LE(reduceRange(1e300, 24.0), 24.0);
}

// The settings' map window as one comparable value: centre right ascension
// (h, m), declination sign, degrees and minutes, width (h, m).
std::string mapWindowText(const Settings& s) {
    char text[64];
    // The sign is printed from its own member, because degrees of 0 could not carry it: a centre
    // half a degree south reads -00 30'.
    std::snprintf(text, sizeof text, "%02dh%02dm %c%02d %02d' %02dh%02dm", s.mapCentreRaHours,
                  s.mapCentreRaMinutes, s.mapCentreDecSign, s.mapCentreDecDegrees, s.mapCentreDecMinutes,
                  s.mapWidthHours, s.mapWidthMinutes);
    return text;
}

// Edges turn into the nearest minute, carried into the hour or degree.
TEST(SkyMapWindowTest, EdgesTurnBackIntoSettings) {
    const struct {
        const char* label;
        // Left and right edge in hours of right ascension, then top and bottom in degrees. Right
        // ascension grows to the left, so 3 and 23 span 3 - 23 + 24 = 4 hours with the centre at
        // 23 + 2 = 25, stored as 1. Equal edges mean the full 24 hours, not an empty map.
        MapEdges edges;
        const char* window;
    } cases[] = {
        {"across 0 h", {3.0, 23.0, 10.0, -10.0}, "01h00m +00 00' 04h00m"},
        {"full circle", {12.0, 12.0, 0.0, 0.0}, "00h00m +00 00' 24h00m"},
        {"southern centre", {8.0, 6.0, -2.5, -22.5}, "07h00m -12 30' 02h00m"},
        {"centre on 0 h stored as 0", {1.0, 23.0, 0.0, 0.0}, "00h00m +00 00' 02h00m"},
        {"just under a minute",
         {6.0 + 1.99 / 60, 4.0, 1.0 + 0.99 / 60, 1.0 + 0.99 / 60},
         "05h01m +01 01' 02h02m"},
        {"just under the hour", {5.5 + 59.8 / 60, 4.5 + 59.8 / 60, 9.9999, 9.9999}, "06h00m +10 00' 01h00m"},
        {"centre just under 24 h", {0.4999, 23.4999, 0, 0}, "00h00m +00 00' 01h00m"},
        {"a hair south of the equator", {2, 1, 0.001, -0.003}, "01h30m +00 00' 01h00m"},
    };
    for (const auto& c : cases) {
        // Starts from the defaults, so a value stored by the previous case cannot make this one
        // pass.
        settings = Settings{};
        storeMapEdges(settings, c.edges);
        EXPECT_EQ(mapWindowText(settings), c.window) << c.label;
    }
}

// Regression: leaving the sky map untouched took a minute off the map's
// centre and width (the edges' rounding error, then truncation), and another
// on each visit. Every minute value must survive a visit unchanged.
TEST(SkyMapWindowTest, MapBoundsDriftAMinuteOnEachVisit) {
    const struct {
        const char* label;
        int16_t raHours, widthHours, decDegrees;
        char sign;
        double pixelAspect;
    } cases[] = {
        {"5 h, width 6 h, +3 deg", 5, 6, 3, '+', 1.0},
        {"12 h, width 1 h, -45 deg", 12, 1, 45, '-', 1.0},
        {"23 h, width 0 h, +0 deg", 23, 0, 0, '+', 1.0},
        {"0 h, width 2 h, -10 deg, tall pixels", 0, 2, 10, '-', 1.37},
    };
    for (const auto& c : cases) {
        // Tries every minute for centre and width alike, since rounding error in the edges differs
        // from one value to the next.
        for (int16_t minute = 0; minute < 60; ++minute) {
            settings = Settings{};
            settings.mapCentreRaHours = c.raHours;
            settings.mapCentreRaMinutes = minute;
            settings.mapCentreDecSign = c.sign;
            settings.mapCentreDecDegrees = c.decDegrees;
            settings.mapCentreDecMinutes = minute;
            settings.mapWidthHours = c.widthHours;
            // A width of 0 h 0 m would make both edges equal, which reads back as the full circle,
            // so the narrowest window tried is one minute.
            settings.mapWidthMinutes = c.widthHours == 0 && minute == 0 ? 1 : minute;
            const std::string before = mapWindowText(settings);
            // Repeated visits feed each result into the next, so even a loss that appears only
            // later would show.
            for (int visit = 0; visit < 3; ++visit)
                storeMapEdges(settings, mapEdgesFromSettings(settings, c.pixelAspect));
            EXPECT_EQ(mapWindowText(settings), before) << c.label << ", minute " << minute;
        }
    }
}

TEST(SkyMapWindowTest, SettingsMakeTheEdges) {
    settings = Settings{};  // centre 5 h 0 m, +0 deg, width 6 h 30 m
    settings.mapCentreDecSign = '-';
    settings.mapCentreDecDegrees = 10;
    const MapEdges edges = mapEdgesFromSettings(settings, 1.0);
    // Half the width of 6.5 hours is 3.25, so the edges lie at 5 + 3.25 and 5 - 3.25.
    EXPECT_DOUBLE_EQ(edges.raLeft, 8.25);
    EXPECT_DOUBLE_EQ(edges.raRight, 1.75);
    // An hour of right ascension is 15 degrees, so with square pixels half the height is 3.25 * 15
    // = 48.75 degrees.
    EXPECT_DOUBLE_EQ(edges.decTop, -10.0 + 48.75);
    EXPECT_DOUBLE_EQ(edges.decBottom, -10.0 - 48.75);
}

// Gives each test a scratch tree of its own, named after the process id. findDataDirectory changes
// the current directory of the whole process, so the starting one is saved and restored.
class DataDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetShellState();
        start = std::filesystem::current_path();
        scratch = std::filesystem::temp_directory_path() / ("celovine_dir_" + std::to_string(getpid()));
        std::filesystem::create_directories(scratch / "sky");
    }
    void TearDown() override {
        // Must come before the removal: the test may have left the process inside the scratch
        // tree.
        std::filesystem::current_path(start);
        std::filesystem::remove_all(scratch);
    }
    // Passes a one-entry environment with the closing null pointer. The entry is taken by value
    // because the array needs writable characters that last through the call.
    std::string find(std::string entry) {
        char* environment[] = {entry.data(), nullptr};
        std::string path;
        findDataDirectory(environment, path);
        return path;
    }
    std::filesystem::path start, scratch;
};

TEST_F(DataDirectoryTest, NamedDirectoryWithOrWithoutSeparator) {
    const std::string sky = (scratch / "sky").string();
    for (const std::string& value : {sky, sky + "/"}) {
        SCOPED_TRACE(value);
        // Undoes the change made for the previous value, so the check on the current directory
        // proves something each time.
        std::filesystem::current_path(start);
        EXPECT_EQ(find("CELOVINE=" + value), sky + "/");
        EXPECT_EQ(std::filesystem::current_path(), scratch / "sky");
    }
}

// CELOVINE=sub/data loaded nothing: the program changed into the folder and
// then opened the relative paths from inside it.
TEST_F(DataDirectoryTest, RelativeNameOpenedAgainAfterTheChange) {
    std::filesystem::create_directories(scratch / "sub" / "data");
    for (const std::string value : {"sub/data", "sub/data/", "./sub/data", "."}) {
        SCOPED_TRACE(value);
        std::filesystem::current_path(scratch);
        const std::string path = find("CELOVINE=" + value);
        const std::filesystem::path expected = value == "." ? scratch : scratch / "sub" / "data";
        EXPECT_EQ(std::filesystem::current_path(), expected);
        // The returned path is resolved from the folder just entered, so a path still reading
        // sub/data would point to sub/data/sub/data and fail.
        EXPECT_TRUE(std::filesystem::equivalent(path, expected)) << path;
        EXPECT_EQ(path.back(), '/');
    }
    // A relative folder that cannot be entered keeps its name, still valid
    // from the unchanged folder.
    std::filesystem::current_path(scratch);
    // The failed change is reported and waits for Return.
    plat::keys::pushKey(13);
    EXPECT_EQ(find("CELOVINE=missing"), "missing/");
    EXPECT_EQ(std::filesystem::current_path(), scratch);
}

TEST_F(DataDirectoryTest, WithoutTheVariableTheCurrentDirectory) {
    std::filesystem::current_path(scratch);
    // The name must match in full, so CELOVINEX does not count. An empty value in the next line is
    // treated like a missing variable.
    EXPECT_EQ(find("CELOVINEX=/nowhere"), scratch.string() + "/");
    EXPECT_EQ(find("CELOVINE="), scratch.string() + "/");
    std::filesystem::current_path("/");
    // The root already ends in a separator, and no second one may be added.
    EXPECT_EQ(find("HOME=/root"), "/");
}

TEST_F(DataDirectoryTest, MissingDirectoryIsReportedAndKept) {
    plat::keys::pushKey(13);
    const std::string missing = (scratch / "missing").string();
    // The named path comes back even though it could not be entered, with its separator added.
    EXPECT_EQ(find("CELOVINE=" + missing), missing + "/");
    const std::string text = screenText();
    EXPECT_NE(text.find("Directory Error: No such file or directory"), std::string::npos);
    EXPECT_NE(text.find("check your CELOVINE environment variable"), std::string::npos);
    EXPECT_NE(text.find("Press Return to continue CELOVINE"), std::string::npos);
    EXPECT_FALSE(plat::keys::keyWaiting());
}

}  // namespace
