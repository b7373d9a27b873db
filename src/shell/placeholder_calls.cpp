// Stand-ins for routines that are still being built.
#include "shell/placeholder_calls.h"

#include "devices/console.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/settings.h"

void placeholderStartGraphics() {}

// Leaving graphics puts the screen in 80-column colour text mode.
void placeholderStopGraphics() {
    plat::text::setTextMode(plat::text::kColour80);
}

bool placeholderIsLeapYear(int16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {

// A whole text screen saying the display is not there yet, left with any key.
void textScreenPlaceholder(const char* what) {
    plat::text::setTextBackground(0);
    clearTextScreen();
    plat::text::gotoXY(1, 12);
    plat::text::writeText(what);
    plat::text::writeText(" is not available yet.  Press any key.");
    if (waitKeyOrButton() == 0) readKeyCode();
    clearTextScreen();
}

}  // namespace

int16_t placeholderRegisterGraphics() {
    return 0;
}
void placeholderShowTitle(int16_t) {}

// The local clock as Greenwich time by the zone alone (no summer time).
DateTime placeholderReadClock(int16_t timeZone) {
    const plat::clock::CivilTime now = plat::clock::localTime();
    DateTime moment;
    moment.month = static_cast<int16_t>(now.month);
    moment.day = static_cast<int16_t>(now.day);
    moment.year = static_cast<int16_t>(now.year);
    moment.minute = static_cast<int16_t>(now.minute);
    moment.second = static_cast<int16_t>(now.second);
    int hour = now.hour + timeZone;
    if (hour >= 0 && hour <= 23) {
        moment.hour = static_cast<int16_t>(hour);
        return moment;
    }
    // Keep the local date rather than carry a day across month ends.
    moment.hour = static_cast<int16_t>(now.hour);
    return moment;
}

void placeholderGreenwichToLocal(const DateTime& moment, int16_t) {
    settings.localMonth = moment.month;
    settings.localDay = moment.day;
    settings.localYear = moment.year;
    settings.localHour = moment.hour;
}

double placeholderPixelAspect() {
    return 1.0;
}

void placeholderSkyDisplay(int16_t view, MapEdges*) {
    static const char* const names[] = {"Horizon", "Zenith", "Sky Map"};
    textScreenPlaceholder(names[view >= 0 && view <= 2 ? view : 0]);
}
void placeholderHelpPages() {
    textScreenPlaceholder("Help Displays");
}
void placeholderDistanceTable() {
    textScreenPlaceholder("Distances");
}
void placeholderRiseSetTable() {
    textScreenPlaceholder("Rise/Set Times");
}
void placeholderPositionTable() {
    textScreenPlaceholder("Positions");
}
