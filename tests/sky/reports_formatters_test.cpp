/*
 * Pins the exact characters the report formatters produce, blanks included. Console formatters run
 * through printed, which clears the text screen and reads their output back from its cells; the
 * others return their text, some by way of a caller's buffer. The date line also depends on a
 * program-wide daylight rule, which its test sets and then puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/calendar.h"
#include "platform/text_screen.h"
#include "sky/report_formatters.h"

namespace {

// What the console formatters wrote on row 1 of a cleared screen.
template <typename Print>
std::string printed(Print print) {
    plat::text::setTextMode(plat::text::kColour80);
    print();
    std::string row;
    for (int c = 0; c < plat::text::kColumns; ++c) row += char(plat::text::cells()[c].character);
    // Leading blanks stay, so " 7:00" is checked with its padding. On an all-blank row
    // find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Rounding carries into the whole part: 0.9999 * 60 = 59.994 makes 60 minutes, so 6.9999 becomes
// 7:00, while 0.99 * 60 = 59.4 stays at 59. For -0.5 the declination alone keeps the sign, even
// before zero degrees.
TEST(ReportFormattersTest, HoursAndDegreesRoundToTheMinute) {
    struct {
        const char* label;
        double value;
        const char* clock;
        const char* ra;
        const char* dec;
    } cases[] = {
        {"rounds up at the half minute", 6.9999, " 7:00", " 7h 00m", "+07\370 00'"},
        {"stays below", 6.99, " 6:59", " 6h 59m", "+06\370 59'"},
        {"half hour", 6.5, " 6:30", " 6h 30m", "+06\370 30'"},
        {"zero", 0.0, " 0:00", " 0h 00m", "+00\370 00'"},
        {"no wrap at 24", 23.999, "24:00", "24h 00m", "+24\370 00'"},
        {"negative half degree", -0.5, " 0:30", " 0h 30m", "-00\370 30'"},
        {"not a number", NAN, " 0:00", " 0h 00m", "+00\370 00'"},
    };
    char buffer[32];
    for (const auto& c : cases) {
        EXPECT_EQ(printed([&] { printClockHm(c.value); }), c.clock) << c.label;
        EXPECT_STREQ(formatRaHm(c.value, buffer, sizeof buffer), c.ra) << c.label;
        EXPECT_STREQ(formatDecDm(c.value, buffer, sizeof buffer), c.dec) << c.label;
    }
    // Here the hour is padded with a zero, where formatRaHm pads with a blank.
    EXPECT_EQ(printed([] { printRaHm(5.25); }), "05h 15m");
    EXPECT_EQ(printed([] { printDecDm(-23.441884); }), "-23\370 27'");
    EXPECT_EQ(printed([] {
                  printShortName(0);
                  printShortName(4);
                  printShortName(9);
              }),
              "Sun MarsPlu");
}

// 23.99999 h is 86399.964 s, which rounds to 86400: the clock shows 0:00:00 and the day goes up by
// one without touching the month, hence 1/32. Negative hours mark sidereal time.
TEST(ReportFormattersTest, DateTimeLine) {
    const DaylightRule saved = programDaylightRule();
    setProgramDaylightRule(DaylightRule::USA);
    struct {
        const char* label;
        int month, day, year;
        double hours;
        const char* expected;
    } cases[] = {
        {"winter", 1, 5, 1990, 13.5, " 1/05/1990  13:30:00    "},
        {"summer time", 7, 4, 1990, 9.25, " 7/04/1990   9:15:00 DST"},
        {"sidereal by its magnitude", 7, 4, 1990, -6.6134, " 7/04/1990   6:36:48 Sidereal"},
        {"two-digit year", 12, 25, 90, 0.0, "12/25/1990   0:00:00    "},
        {"rounded second carries into the day", 1, 31, 1990, 23.99999, " 1/32/1990   0:00:00    "},
        {"sidereal time of exactly 24 h is not wrapped", 7, 4, 1990, -24.0, " 7/04/1990  24:00:00 Sidereal"},
    };
    char buffer[64];
    for (const auto& c : cases)
        EXPECT_STREQ(
            formatDateTimeLine(ShownTime{.month = c.month, .day = c.day, .year = c.year, .hours = c.hours},
                               buffer, sizeof buffer),
            c.expected)
            << c.label;
    setProgramDaylightRule(saved);
}

TEST(ReportFormattersTest, UpdateModeText) {
    // Real time leaves the rate out; elsewhere 1 and -1 both take the singular.
    EXPECT_EQ(updateModeText(0, 5), "Real Time");
    EXPECT_EQ(updateModeText(4, 1), "Updating: 1 Day");
    EXPECT_EQ(updateModeText(8, -2), "Updating: -2 Lunar Days");
    EXPECT_EQ(updateModeText(2, -5), "Updating: -5 Minutes");
    EXPECT_EQ(updateModeText(7, 1), "Updating: 1 Sidereal Day");
    EXPECT_EQ(updateModeText(6, -1), "Updating: -1 Year");
}

// Groups of three are counted leftwards from the end of the whole part. A separator goes in
// wherever something stands further left: a comma after a digit, a blank after a blank, so padded
// numbers of equal width stay aligned.
TEST(ReportFormattersTest, InsertThousands) {
    struct {
        const char* label;
        const char* text;
        const char* expected;
    } cases[] = {
        {"day number gains a comma", "  3654.50000", "  3,654.50000"},
        {"below 1000 only gains blanks", "   123.000", "    123.000"},
        {"millions", "1234567.0", "1,234,567.0"},
        {"no point: up to the first blank", "1234 x", "1,234 x"},
        {"no point or blank", "1234567", "1,234,567"},
        {"short", "5", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(insertThousands(c.text), c.expected) << c.label;
}

}  // namespace
