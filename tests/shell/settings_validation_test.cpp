// The settings check: each problem's message in order, the silent
// corrections, and the key wait that follows a report.
#include "shell/settings_validation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "menus/local_moment.h"
#include "shell_test_support.h"
#include "test_settings.h"

namespace {

using shell_test::resetShellState;
using shell_test::screenText;

// Runs the settings check on the shared settings and compares its return value, the text left on
// the screen and the members it corrects. Reports are compared as whole texts, so the order of the
// problems counts as well as their wording. Because a report waits for a key, a test that expects
// one queues the key before the check. A second group sends local dates and hours through the Time
// form's conversion first, and the last group covers values that are corrected without a report.
constexpr const char* kSeeTime = " *See TIME setup menu\n";
// Ends a report once, however many problems stand above it.
constexpr const char* kPressKey = " Press any key to continue ...\n";

struct ValidationCase {
    const char* label;
    // Works on freshly reset settings, so a case sets only the members that matter to it.
    std::function<void(Settings&)> change;
    int16_t result;
    std::string screen;  // the report's non-blank rows; empty when nothing is shown
};

class SettingsValidationTest : public ::testing::TestWithParam<ValidationCase> {
  protected:
    void SetUp() override { resetShellState(); }
};

TEST_P(SettingsValidationTest, ReportsExactlyTheProblems) {
    const ValidationCase& c = GetParam();
    c.change(settings);
    // Shows whether the check touched the screen: an accepted check leaves this text standing, a
    // report replaces it.
    plat::text::writeText("menu left-overs");
    // Must be queued before the check, since a report waits for a key.
    plat::keys::pushKey(' ');
    EXPECT_EQ(validateSettings(settings), c.result);
    if (c.screen.empty())
        EXPECT_EQ(screenText(), "menu left-overs\n");
    else
        EXPECT_EQ(screenText(), c.screen);
    plat::keys::clearKeys();  // the key an accepted check left unread would reach the next test
}

// The February dates cover the Gregorian leap rule: 1992 and 2000 have a 29th, 1993 does not, and
// neither does 1900, which divides by 100 but not by 400. Month 13 with day 40 expects the month
// line alone, because without a valid month there is no length to hold the day against.
const ValidationCase kValidationCases[] = {
    {"defaults pass", [](Settings&) {}, 0, ""},
    {"mode and minute together",
     [](Settings& s) {
         s.updateMode = 9;
         s.moment.minute = 60;
     },
     -1,
     std::string("Update Mode value is out of range\n") + kSeeTime + "Minutes Value is out of range\n" +
         kSeeTime + kPressKey},
    {"rate beyond 60", [](Settings& s) { s.updateRate = 61; }, -1,
     std::string("Update Rate is out of range ( -60 <= update rate <= 60 )\n") + kSeeTime + kPressKey},
    {"29 February 1992", [](Settings& s) { s.moment = DateTime{2, 29, 1992, 0, 0, 0}; }, 0, ""},
    {"29 February 2000", [](Settings& s) { s.moment = DateTime{2, 29, 2000, 0, 0, 0}; }, 0, ""},
    {"29 February 1993", [](Settings& s) { s.moment = DateTime{2, 29, 1993, 0, 0, 0}; }, -1,
     std::string("Day Value is out of range\n") + kSeeTime + kPressKey},
    {"29 February 1900", [](Settings& s) { s.moment = DateTime{2, 29, 1900, 0, 0, 0}; }, -1,
     std::string("Day Value is out of range\n") + kSeeTime + kPressKey},
    {"month 13 reports no day", [](Settings& s) { s.moment = DateTime{13, 40, 1994, 0, 0, 0}; }, -1,
     std::string("Month Value is out of range\n") + kSeeTime + kPressKey},
    {"hour 24 and second -1",
     [](Settings& s) {
         // 24 is the first hour past the range and -1 the first second below it. Each problem
         // brings its own pointer to the TIME menu, while the key line still comes once.
         s.moment.hour = 24;
         s.moment.second = -1;
     },
     -1,
     std::string("Hour Value is out of range\n") + kSeeTime + "Seconds Value is out of range\n" + kSeeTime +
         kPressKey},
    {"latitude 90 refused", [](Settings& s) { s.latitude = 90.0; }, -1,
     std::string("Observers Latitude value is out of range\n") + kPressKey},
    {"latitude 89.99 and longitudes at the limits",
     [](Settings& s) {
         // Latitude must stay below 90, so 89.99 passes where 90.0 is refused. Longitude includes
         // both of its limits, -180 here and 180 in the next case.
         s.latitude = 89.99;
         s.longitude = -180.0;
     },
     0, ""},
    {"longitude 180 accepted", [](Settings& s) { s.longitude = 180.0; }, 0, ""},
    {"longitude not a number", [](Settings& s) { s.longitude = std::nan(""); }, -1,
     std::string("Observers Longitude value is out of range\n") + kPressKey},
    {"time zone 99 with the local hour made through it",
     [](Settings& s) {
         // An hour of -75 is out of range too, but it was made through the bad zone (24 - 99 =
         // -75), so the zone line is the only one expected.
         s.timeZone = 99;
         s.localHour = -75;
     },
     -1, std::string("Observers Time Zone value is out of range\n") + kPressKey},
    {"time zone 12", [](Settings& s) { s.timeZone = 12; }, -1,
     std::string("Observers Time Zone value is out of range\n") + kPressKey},
    {"map centre and size objects",
     [](Settings& s) {
         // Five problems in one report, in the order the check looks at them. None belongs to the
         // time settings, so no pointer to the TIME menu follows them.
         s.mapCentreRaHours = 24;
         s.mapCentreRaMinutes = 60;
         s.mapCentreDecMinutes = -1;
         s.sizeObjectA = 29;
         s.sizeObjectB = -1;
     },
     -1,
     std::string("Center Right Asc (hours) out of range\nCenter Right Asc (minutes) out of range\n"
                 "Center Declination (minutes) out of range\n"
                 "Value for Object 1 on Size Display is out of range\n"
                 "Value for Object 2 on Size Display is out of range\n") +
         kPressKey},
    {"zero map width",
     [](Settings& s) {
         // A width of zero in both parts is reported, unlike a negative or too large part, which
         // is corrected silently.
         s.mapWidthHours = 0;
         s.mapWidthMinutes = 0;
     },
     -1, std::string("Width Right Asc can not equal Zero\n") + kPressKey},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsValidationTest, ::testing::ValuesIn(kValidationCases),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "zero map width" becomes zero_map_width. Labels must
                             // therefore still differ after the replacement. The cast keeps a
                             // negative char from reaching isalnum, where it would be undefined.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The local date and hour in the zone as the Time form leaves them, then
// the check: accepted when `lines` is empty, else exactly those lines.
void expectLocalTimeReport(const char* label, int16_t zone, const DateTime& local, const std::string& lines) {
    resetShellState();
    settings.updateMode = 1;
    settings.timeZone = zone;
    settings.localMonth = local.month;
    settings.localDay = local.day;
    settings.localYear = local.year;
    settings.localHour = local.hour;
    applyLocalTimeToMoment(settings);  // as the Time form does on leaving
    plat::keys::pushKey(' ');
    EXPECT_EQ(validateSettings(settings), lines.empty() ? 0 : -1) << label;
    // The key line is added here, so the tables list only the problem lines.
    EXPECT_EQ(screenText(), lines.empty() ? "" : lines + kPressKey) << label;
    plat::keys::clearKeys();  // the key an accepted moment left unread
}

// Regression: a local date or hour out of range in the Time form became
// another moment on leaving it (hour 99 the next day 03:00, 30 February
// 1 March) and no check saw it. Each must give its validation line.
TEST(LocalTimeValidationTest, OutOfRangeLocalDatesAndTimesBecomeAnotherMomentSilently) {
    const std::string hour = std::string("Hour Value is out of range\n") + kSeeTime;
    const std::string day = std::string("Day Value is out of range\n") + kSeeTime;
    const std::string month = std::string("Month Value is out of range\n") + kSeeTime;
    // Months 14, 13 and 0 never expect a day line: for month 14, day 45 and hour 30 the report is
    // month + hour. With a valid month the day is held against that month's length, so 31 June and
    // 31 April both fail.
    const struct {
        const char* label;
        int16_t month, day, year, hour;
        std::string lines;  // empty: accepted
    } cases[] = {
        {"an ordinary evening", 6, 15, 1994, 21, ""},
        {"New Year's Eve across into January", 12, 31, 1994, 23, ""},
        {"29 February 1992", 2, 29, 1992, 12, ""},
        {"29 February 2000", 2, 29, 2000, 12, ""},
        {"hour 99", 6, 15, 1994, 99, hour},
        {"hour 24", 6, 15, 1994, 24, hour},
        {"hour -1", 6, 15, 1994, -1, hour},
        {"month 13", 13, 1, 1994, 12, month},
        {"month 0", 0, 15, 1994, 12, month},
        {"day 45 of June", 6, 45, 1994, 12, day},
        {"day 0", 6, 0, 1994, 12, day},
        {"30 February 1990", 2, 30, 1990, 12, day},
        {"29 February 1993", 2, 29, 1993, 12, day},
        {"29 February 1900", 2, 29, 1900, 12, day},
        {"31 April", 4, 31, 1994, 12, day},
        {"month, day and hour", 14, 45, 1994, 30, month + hour},
        {"day and hour", 6, 31, 1994, 25, day + hour},
    };
    for (const auto& c : cases)
        expectLocalTimeReport(c.label, Settings{}.timeZone, DateTime{c.month, c.day, c.year, c.hour, 0, 0},
                              c.lines);
}

// Regression: a local date at either end of the calendar was checked only
// as a local year, so 1 January 1000 at 05:00, 12 hours east, became
// 31 December 999 in Greenwich time and was drawn with a day number of
// another millennium. The moment is checked as an instant.
TEST(LocalTimeValidationTest, YearsAtTheRangeEndsCrossTheCalendarAsAnInstant) {
    const std::string year =
        std::string("Year Value is out of range ( 1000 <= year <= 9999, local and Greenwich )\n") + kSeeTime;
    // Greenwich time is the local hour plus the zone, with west positive. 5 - 12 = -7 falls on 31
    // December 999 and is refused, while 12 - 12 = 0 is the first hour of 1000 and passes. 20 + 11
    // = 31 is 07:00 on 1 January 10000, past the other end.
    const struct {
        const char* label;
        int16_t zone, month, day, year, hour;
        std::string lines;  // empty: accepted
    } cases[] = {
        {"1000 early morning, 12 hours east", -12, 1, 1, 1000, 5, year},
        {"1000 at noon, 12 hours east", -12, 1, 1, 1000, 12, ""},
        {"9999 late evening, 11 hours west", 11, 12, 31, 9999, 20, year},
        {"9999 late evening at Greenwich", 0, 12, 31, 9999, 23, ""},
    };
    for (const auto& c : cases)
        expectLocalTimeReport(c.label, c.zone, DateTime{c.month, c.day, c.year, c.hour, 0, 0}, c.lines);
}

// Each pair holds the value set before the check and the one expected after it. An equal pair says
// that the check must leave the value alone.
struct CorrectionCase {
    const char* label;
    double zenithIn, zenithOut;
    int16_t decIn, decOut;
    int16_t widthHoursIn, widthHoursOut;
    int16_t widthMinutesIn, widthMinutesOut;
};

TEST(SettingsCorrectionTest, SilentCorrectionsShowNothing) {
    // Zenith is held to 0 to 89, declination to -90 to 90, width hours to at most 24 and minutes
    // to at most 60. A negative width part becomes 1, not 0: -5 hours and -2 minutes both do. Zero
    // minutes beside a valid hour stay 0.
    const CorrectionCase cases[] = {
        {"zenith 95, width hours -5", 95, 89, 0, 0, -5, 1, 0, 0},
        {"zenith -3, declination -120, minutes 75", -3, 0, -120, -90, 6, 6, 75, 60},
        {"width 30 h, -2 min, declination 100", 45, 45, 100, 90, 30, 24, -2, 1},
    };
    for (const CorrectionCase& c : cases) {
        SCOPED_TRACE(c.label);
        resetShellState();
        settings.zenithViewAngle = c.zenithIn;
        settings.mapCentreDecDegrees = c.decIn;
        settings.mapWidthHours = c.widthHoursIn;
        settings.mapWidthMinutes = c.widthMinutesIn;
        // No key is queued, because a correction alone must neither report nor wait.
        EXPECT_EQ(validateSettings(settings), 0);
        EXPECT_EQ(screenText(), "");
        EXPECT_EQ(settings.zenithViewAngle, c.zenithOut);
        EXPECT_EQ(settings.mapCentreDecDegrees, c.decOut);
        EXPECT_EQ(settings.mapWidthHours, c.widthHoursOut);
        EXPECT_EQ(settings.mapWidthMinutes, c.widthMinutesOut);
    }
}

TEST(SettingsCorrectionTest, CorrectionsHappenEvenWhenOtherChecksFail) {
    resetShellState();
    // Forces a report, so that the zenith correction is seen to happen in a check that returns -1.
    settings.timeZone = 99;
    settings.zenithViewAngle = 120;
    plat::keys::pushKey(' ');
    EXPECT_EQ(validateSettings(settings), -1);
    EXPECT_EQ(settings.zenithViewAngle, 89);
    EXPECT_EQ(settings.timeZone, 99);  // a failing member keeps its value
}

}  // namespace
