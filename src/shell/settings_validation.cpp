// validateSettings: the fixed checks in their order, each with its message.
// A comparison is written so that a value that is not a number fails it.
#include "shell/settings_validation.h"

#include "astro/calendar.h"
#include "core/settings.h"
#include "devices/console.h"
#include "devices/sound.h"
#include "devices/text_output.h"
#include "platform/text_screen.h"

namespace {

// The report: the screen is cleared before the first message.
struct Report {
    bool started = false;
    void problem(const char* message, bool seeTimeMenu) {
        if (!started) {
            clearTextScreen();
            started = true;
        }
        plat::text::writeText(message);
        if (seeTimeMenu) plat::text::writeText(" *See TIME setup menu\n\r");
    }
};

bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

// A day within its month; a month out of range is reported by itself, and
// no month length is looked up for it.
bool dayValid(int16_t month, int16_t day, int16_t year) {
    return !within(month, 1, 12) || within(day, 1, monthLength(month, year));
}

// The date and hour are checked both in the Greenwich moment and in the
// local members that the Time form and the save file set: the conversion to
// Greenwich time carries an hour of 99 or a 30 February into another valid
// moment, so only the local values show what the user typed. Each problem is
// reported once. With a time zone out of range (reported by itself) the
// local values cannot be judged: at start-up they are made from the clock
// through that zone.
void checkTime(Report& report, const Settings& s) {
    const DateTime& m = s.moment;
    const bool localKnown = within(s.timeZone, -12, 11);
    if (!within(s.updateMode, 0, 8)) report.problem("Update Mode value is out of range\n\r", true);
    if (!within(s.updateRate, -60, 60))
        report.problem("Update Rate is out of range ( -60 <= update rate <= 60 )\n\r", true);
    if (!within(m.month, 1, 12) || (localKnown && !within(s.localMonth, 1, 12)))
        report.problem("Month Value is out of range\n\r", true);
    if (!dayValid(m.month, m.day, m.year) || (localKnown && !dayValid(s.localMonth, s.localDay, s.localYear)))
        report.problem("Day Value is out of range\n\r", true);
    if (!within(m.hour, 0, 23) || (localKnown && !within(s.localHour, 0, 23)))
        report.problem("Hour Value is out of range\n\r", true);
    if (!within(m.minute, 0, 59)) report.problem("Minutes Value is out of range\n\r", true);
    if (!within(m.second, 0, 59)) report.problem("Seconds Value is out of range\n\r", true);
    // A local date at either end of the calendar may cross it in Greenwich
    // time (1 January 1000 at 05:00, 12 hours east, is still 999 there).
    if (!within(m.year, kFirstCalendarYear, kLastCalendarYear) ||
        (localKnown && !within(s.localYear, kFirstCalendarYear, kLastCalendarYear)))
        report.problem("Year Value is out of range ( 1000 <= year <= 9999, local and Greenwich )\n\r", true);
}

void checkObserver(Report& report, const Settings& s) {
    if (!within(s.longitude, -180.0, 180.0))
        report.problem("Observers Longitude value is out of range\n\r", false);
    if (!(s.latitude > -90.0 && s.latitude < 90.0))
        report.problem("Observers Latitude value is out of range\n\r", false);
    if (!within(s.timeZone, -12, 11)) report.problem("Observers Time Zone value is out of range\n\r", false);
}

// The map width's silent corrections, then the check that it is not zero.
void checkMap(Report& report, Settings& s) {
    if (!within(s.mapCentreRaHours, 0, 23))
        report.problem("Center Right Asc (hours) out of range\n\r", false);
    if (!within(s.mapCentreRaMinutes, 0, 59))
        report.problem("Center Right Asc (minutes) out of range\n\r", false);
    if (s.mapCentreDecDegrees < -90) s.mapCentreDecDegrees = -90;
    if (s.mapCentreDecDegrees > 90) s.mapCentreDecDegrees = 90;
    if (!within(s.mapCentreDecMinutes, 0, 59))
        report.problem("Center Declination (minutes) out of range\n\r", false);
    if (s.mapWidthHours < 0) s.mapWidthHours = 1;
    if (s.mapWidthHours >= 24) s.mapWidthHours = 24;
    if (s.mapWidthMinutes < 0) s.mapWidthMinutes = 1;
    if (s.mapWidthMinutes >= 60) s.mapWidthMinutes = 60;
    if (s.mapWidthHours == 0 && s.mapWidthMinutes == 0)
        report.problem("Width Right Asc can not equal Zero\n\r", false);
}

}  // namespace

int16_t validateSettings(Settings& s) {
    Report report;
    checkTime(report, s);
    checkObserver(report, s);
    // A zenith angle that is not a number becomes 0, as one below the range.
    if (s.zenithViewAngle > 89.0) s.zenithViewAngle = 89.0;
    if (!(s.zenithViewAngle >= 0.0)) s.zenithViewAngle = 0.0;
    checkMap(report, s);
    if (!within(s.sizeObjectA, 0, 28))
        report.problem("Value for Object 1 on Size Display is out of range\n\r", false);
    if (!within(s.sizeObjectB, 0, 28))
        report.problem("Value for Object 2 on Size Display is out of range\n\r", false);
    if (!report.started) return 0;
    writeStandardOutput("\n\r Press any key to continue ...");
    playCue(5, SoundCue::Failure);
    waitKeyOrButton();
    return -1;
}
