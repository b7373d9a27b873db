// The readers of celovine-sky's option values: what each accepts and gives,
// and what it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "sky_tool/tool_values.h"

namespace {

// One row for the latitude, longitude and direction tests; degrees is only compared when accepted
// is true, so refused rows carry a filler 0.
struct AngleCase {
    const char* text;
    bool accepted;
    double degrees;  // in the program's sense (latitude north, longitude west)
};

// A hemisphere letter and a sign are alternatives: "33.87s" gives -33.87, but "-45N" is refused.
// The poles themselves are out of range, and so is "nan", which the standard number parsers would
// take.
TEST(SkyToolValues, LatitudesTakeHemisphereLettersOrSignedDegrees) {
    constexpr AngleCase kCases[] = {
        {"45.05N", true, 45.05}, {"33.87s", true, -33.87}, {"-12.5", true, -12.5}, {"0", true, 0},
        {"90N", false, 0},       {"-90", false, 0},        {"45.05E", false, 0},   {"-45N", false, 0},
        {"N", false, 0},         {"", false, 0},           {"4x5", false, 0},      {"nan", false, 0},
    };
    for (const AngleCase& c : kCases) {
        // 999 is no row's expected value, so a reader that accepts the text without storing a
        // result fails the comparison.
        double value = 999;
        EXPECT_EQ(readLatitude(c.text, value), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.degrees) << c.text;
        }
    }
}

// The sign turns over on the way in: "151.2E" comes out as -151.2 and a bare "-93.21" as 93.21.
// Unlike the poles for latitude, 180 itself is accepted.
TEST(SkyToolValues, LongitudesAreEastPositiveAndComeOutPositiveWest) {
    constexpr AngleCase kCases[] = {
        {"93.21W", true, 93.21}, {"151.2E", true, -151.2}, {"-93.21", true, 93.21}, {"18.4", true, -18.4},
        {"180W", true, 180},     {"180.5E", false, 0},     {"0", true, 0},          {"93.21N", false, 0},
        {"+5W", false, 0},       {"inf", false, 0},
    };
    for (const AngleCase& c : kCases) {
        double value = 999;
        EXPECT_EQ(readLongitude(c.text, value), c.accepted) << c.text;
        if (!c.accepted) continue;
        EXPECT_DOUBLE_EQ(value, c.degrees) << c.text;
        // EXPECT_DOUBLE_EQ holds 0 and -0 equal, so the sign bit needs its own check; simply
        // negating the "0" row would yield -0.
        EXPECT_FALSE(std::signbit(value) && value == 0) << c.text << ": no -0";
    }
}

// Input counts east but the result is minutes west: "5:30" is 5 * 60 + 30 = 330 east, hence -330.
// A leading minus covers the minutes too, so "-3:30" is 210, not 150. Both ends, -12 and 14, are
// accepted, and "5.2" is refused because 312 minutes is no whole number of quarter hours.
TEST(SkyToolValues, ZonesInHoursAndQuartersEastPositive) {
    const struct {
        const char* text;
        bool accepted;
        int minutesWest;
    } cases[] = {
        {"-6", true, 360},    {"+1", true, -60},    {"0", true, 0},      {"5.5", true, -330},
        {"5:30", true, -330}, {"-3:30", true, 210}, {"-2.5", true, 150}, {"12.75", true, -765},
        {"5:45", true, -345}, {"14", true, -840},   {"-12", true, 720},  {"14.25", false, 0},
        {"-12.5", false, 0},  {"5.2", false, 0},    {"5:3", false, 0},   {"5:60", false, 0},
        {"5:-30", false, 0},  {"", false, 0},       {"six", false, 0},   {"1.5:30", false, 0},
    };
    for (const auto& c : cases) {
        int minutes = 9999;
        EXPECT_EQ(readZoneOffset(c.text, minutes), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(minutes, c.minutesWest) << c.text;
        }
    }
}

// The two 29 February rows pin the century rule: 2000 is a leap year, 1900 is not. Seconds may be
// left out and then read as 0, but when given they need two digits.
TEST(SkyToolValues, MomentsWithAndWithoutSeconds) {
    struct Case {
        const char* text;
        bool accepted;
        int year, month, day, hour, minute, second;
    };
    constexpr Case kCases[] = {
        {"1994-06-15 21:30", true, 1994, 6, 15, 21, 30, 0},
        {"2000-02-29T23:59:59", true, 2000, 2, 29, 23, 59, 59},
        {"1900-02-29 12:00", false, 0, 0, 0, 0, 0, 0},
        {"1994-13-01 00:00", false, 0, 0, 0, 0, 0, 0},
        {"1994-06-15 24:00", false, 0, 0, 0, 0, 0, 0},
        {"0999-01-01 00:00", false, 0, 0, 0, 0, 0, 0},
        {"1994-06-15", false, 0, 0, 0, 0, 0, 0},
        {"1994-06-15 21:30:5", false, 0, 0, 0, 0, 0, 0},
        {"1994/06/15 21:30", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        CivilMoment m;
        EXPECT_EQ(readMoment(c.text, m), c.accepted) << c.text;
        if (!c.accepted) continue;
        // Comparing the formatted texts checks the moment in one step and shows both in readable
        // form on failure. The braces fill CivilMoment by position, so they depend on its fields
        // staying in year-to-second order.
        EXPECT_EQ(momentText(m), momentText(CivilMoment{c.year, c.month, c.day, c.hour, c.minute, c.second}));
    }
}

// Degrees run clockwise from north, with points as fine as NNE at 22.5. A full turn of 360 comes
// back as 0, but 400 is refused rather than wrapped.
TEST(SkyToolValues, DirectionsByCompassPointOrDegrees) {
    constexpr AngleCase kCases[] = {
        {"S", true, 180}, {"sw", true, 225}, {"NNE", true, 22.5}, {"N", true, 0},    {"360", true, 0},
        {"90", true, 90}, {"-1", false, 0},  {"SSS", false, 0},   {"400", false, 0},
    };
    for (const AngleCase& c : kCases) {
        double value = 999;
        EXPECT_EQ(readDirection(c.text, value), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.degrees) << c.text;
        }
    }
}

// The edges come in the order left, right, top, bottom: right ascension in hours, then declination
// in degrees. The left edge may be the larger, as 7 is against 3 here.
TEST(SkyToolValues, MapWindowsNeedFourEdgesInRange) {
    MapWindowEdges edges;
    ASSERT_TRUE(readMapWindow("7,3,20,-20", edges));
    EXPECT_DOUBLE_EQ(edges.raLeftHours, 7);
    EXPECT_DOUBLE_EQ(edges.decBottomDeg, -20);
    // Each text breaks the accepted window in one way: an edge too few or too many, hours past the
    // range, equal left and right, top below bottom, an empty edge, a declination beyond 90.
    for (const char* bad :
         {"7,3,20", "7,3,20,-20,1", "25,3,20,-20", "7,7,20,-20", "7,3,-20,20", "7,,20,-20", "7,3,95,-20"})
        EXPECT_FALSE(readMapWindow(bad, edges)) << bad;
}

// Names match in either case, while sizes must match exactly: "640x481" finds nothing rather than
// the nearest mode.
TEST(SkyToolValues, ModesByNameOrSize) {
    ASSERT_NE(findModeByName("EGA"), nullptr);
    EXPECT_EQ(findModeByName("ega")->height, 350);
    EXPECT_EQ(findModeBySize("800x600")->superVgaMode, 3);
    EXPECT_EQ(findModeByName("mono")->forced, ForcedGraphicsMode::CgaMono);
    EXPECT_EQ(findModeBySize("640x481"), nullptr);
    EXPECT_EQ(findModeByName("xga"), nullptr);
    // Each name and size is listed once, "mono" as well as "egamono".
    EXPECT_NE(modeNameList().find(", mono,"), std::string::npos) << modeNameList();
    // The first and last places found are the same only if the size is not repeated.
    EXPECT_EQ(modeSizeList().find("640x480"), modeSizeList().rfind("640x480"));
}

}  // namespace
