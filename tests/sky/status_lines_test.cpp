// The time line, the updating line and the message lines.
#include "sky/status_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sky_test_screen.h"
#include "test_settings.h"

namespace {

TEST(StatusLinesTest, TimeLineTexts) {
    // The settings are shared by the whole test program, so defaults are put back before the rule
    // is relied on.
    settings = Settings{};  // the U.S. summer-time rule
    struct Case {
        const char* label;
        int16_t month, day, year;
        double hours;
        const char* text;
    };
    // The carry case is 23.99999 * 3600 = 86399.964 s, rounded to 86400, so the day moves from 15
    // to 16 and the clock to 0:00:00. Negative hours show as sidereal time, without DST even in
    // June.
    const Case cases[] = {
        {"plain", 12, 31, 1989, 21 + 5 / 60.0 + 9 / 3600.0, "12/31/1989  21:05:09    "},
        {"summer time", 6, 15, 1994, 21.5, " 6/15/1994  21:30:00 DST"},
        {"sidereal", 6, 15, 1994, -5.5, " 6/15/1994   5:30:00 Sidereal"},
        {"seconds carry into the day", 1, 15, 1994, 23.99999, " 1/16/1994   0:00:00    "},
        {"two-digit year", 1, 2, 94, 1.0, " 1/02/1994   1:00:00    "},
        {"hours not a number", 1, 2, 1994, std::nan(""), " 1/02/1994   0:00:00    "},
    };
    for (const Case& c : cases) {
        char text[48];
        formatTimeLine(text, sizeof text,
                       ShownTime{.month = c.month, .day = c.day, .year = c.year, .hours = c.hours});
        EXPECT_STREQ(text, c.text) << c.label;
    }
}

TEST(StatusLinesTest, UpdatingLineTexts) {
    struct Case {
        int16_t mode, rate;
        const char* text;
    };
    // The singular goes by magnitude, so 1 and -1 share it while 0 takes the plural. Mode 0 shows
    // no rate, but unlike updateModeText it keeps the "Updating:" prefix.
    const Case cases[] = {
        {2, 1, "Updating: 1 Minute"},       {2, -1, "Updating: -1 Minute"},
        {2, 5, "Updating: 5 Minutes"},      {0, 5, "Updating: Real Time"},
        {7, 1, "Updating: 1 Sidereal Day"}, {8, -60, "Updating: -60 Lunar Days"},
        {4, 0, "Updating: 0 Days"},         {6, 2, "Updating: 2 Years"},
    };
    for (const Case& c : cases) {
        char text[48];
        formatUpdatingLine(text, sizeof text, c.mode, c.rate);
        EXPECT_STREQ(text, c.text) << c.mode << " " << c.rate;
    }
}

// Whether anything is lit in the top 10 rows within 20 pixels of x.
bool textNear(int x) {
    for (int y = 0; y < 10; ++y)
        for (int dx = -20; dx <= 20; ++dx)
            if (pixelAt(x + dx, y) != 0) return true;
    return false;
}

// Both halves start from a fresh screen and resetTimeLine, so no earlier line carries over into
// what they compare.
TEST(StatusLinesTest, TimeLinePlacesAndErasing) {
    startTestScreen();
    resetTimeLine();
    showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = 21.5}, 1);
    showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = 22.5}, 3);
    // Each text is about 190 pixels wide: only place 1 reaches x = 120, only place 3 x = 520.
    EXPECT_TRUE(textNear(120)) << "a line at place 1 is never erased";
    EXPECT_TRUE(textNear(520));

    startTestScreen();
    resetTimeLine();
    showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = 21.5}, 2);
    showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = 22.75}, 2);
    // Copied now because the next startTestScreen clears the pixels. The two times differ in their
    // digits, so any remains of 21:30 under 22:45 would make the pictures unequal.
    const std::vector<uint8_t> twice = screenPixels();
    startTestScreen();
    resetTimeLine();
    showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = 22.75}, 2);
    EXPECT_TRUE(screenPixels() == twice) << "only the second line stays";
}

TEST(StatusLinesTest, MessageErasedByItsOwnTextInBlack) {
    startTestScreen();
    showMessage(1, "Pick Mode Pending", 4);
    showMessage(2, "Wait ...", 4);
    // Without this, the zero count at the end would also pass if nothing had ever been drawn.
    EXPECT_GT(litCount(), 0);
    // Line 1 ends left of the centre gap, line 2 starts right of it.
    for (int x = 280; x <= 358; ++x)
        for (int y = 460; y <= 472; ++y) EXPECT_EQ(pixelAt(x, y), 0) << x << "," << y;
    // The text and line number must match the first call, since only then do the black letters
    // cover the same pixels.
    showMessage(1, "Pick Mode Pending", 0);
    showMessage(2, "Wait ...", 0);
    EXPECT_EQ(litCount(), 0);
}

}  // namespace
