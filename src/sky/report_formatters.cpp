/*
 * Turns hours, degrees, dates and plain numbers into the fixed layouts of the reports, either at
 * the console's cursor or into a caller's buffer or a string. The hour and degree formatters share
 * one rounding step, which yields a whole part and minutes without a sign; the declination forms
 * add the sign from the original value. The date line does its own rounding, to the second, and
 * settles summer time only after the carry. Nothing is kept between calls.
 */
#include "sky/report_formatters.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "core/body_names.h"
#include "platform/text_screen.h"

namespace {

// The largest magnitude a formatter takes: a value that is not finite or far
// beyond any angle or time prints as this, so the conversion to int stays defined.
constexpr double kLargestShown = 99999.0;

// Whole part and minutes of |x| after adding half a minute.
void splitRounded(double x, int& whole, int& minutes) {
    double a = std::fabs(x);
    // Negated so that a value that is not a number gets in too; it becomes 0, while an infinite
    // one becomes kLargestShown.
    if (!(a <= kLargestShown)) a = std::isnan(x) ? 0.0 : kLargestShown;
    // Rounding before the split lets minutes carry into the whole part: 5.9999 becomes 6.008 and
    // gives 6 and 0, not 5 and 60.
    a += kHalfMinute;
    const double integer = std::trunc(a);
    whole = int(integer);
    minutes = int(std::trunc((a - integer) * 60.0));
}

// Needed because a whole part of 0 cannot hold a sign: -0.25 shows as - with 00 and 15.
const char* signOf(double x) {
    return x < 0 ? "-" : "+";
}

}  // namespace

void printRaHm(double hours) {
    int h, m;
    splitRounded(hours, h, m);
    plat::text::printFormatted("%02dh ", h);
    plat::text::printFormatted("%02dm ", m);
}

const char* formatRaHm(double hours, char* buffer, std::size_t size) {
    int h, m;
    splitRounded(hours, h, m);
    std::snprintf(buffer, size, "%2dh %02dm", h, m);
    return buffer;
}

const char* formatDecDm(double degrees, char* buffer, std::size_t size) {
    int d, m;
    splitRounded(degrees, d, m);
    std::snprintf(buffer, size, "%s%02d\370 %02d'", signOf(degrees), d, m);
    return buffer;
}

void printClockHm(double hours) {
    int h, m;
    splitRounded(hours, h, m);
    plat::text::printFormatted("%2d:", h);
    plat::text::printFormatted("%02d", m);
}

void printDecDm(double degrees) {
    int d, m;
    splitRounded(degrees, d, m);
    plat::text::printFormatted("%s", signOf(degrees));
    plat::text::printFormatted("%02d\370 ", d);
    plat::text::printFormatted("%02d' ", m);
}

void printShortName(int body) {
    plat::text::printFormatted("%-4s", shortBodyName(body));
}

const char* formatDateTimeLine(const ShownTime& time, char* buffer, std::size_t size) {
    const int month = time.month;
    int day = time.day, year = time.year, summer = time.summer;
    const double hours = time.hours;
    const bool sidereal = hours < 0;
    double magnitude = std::fabs(hours);
    // A time of exactly 24 h (a reduced sidereal time can end there) shows as 24:00:00.
    if (!(magnitude <= 24.0)) magnitude = std::isnan(hours) ? 0.0 : std::fmod(magnitude, 24.0);
    // Only the seconds are rounded, so they can reach 60: 1.9999 h gives 1, 59 and int(59.64 +
    // 0.5) = 60, which the carry below turns into 2:00:00.
    int h = int(std::trunc(magnitude));
    const double fraction = magnitude - h;
    int m = int(std::trunc(60.0 * fraction));
    int s = int(std::trunc(60.0 * (60.0 * fraction - m) + 0.5));
    // Done before the daylight test and the printing, which both use the result.
    year = fullYear(year);
    if (s == 60) {
        s = 0;
        ++m;
        if (m == 60) {
            m = 0;
            ++h;
            if (h == 24) {
                h = 0;
                ++day;
            }
        }
    }
    // A negative summer leaves the choice to the calendar, asked about the day after any carry.
    if (summer < 0) summer = isDaylightTime(month, day, year);
    const char* tail = sidereal ? " Sidereal" : summer == 1 ? " DST" : "    ";
    std::snprintf(buffer, size, "%2d/%02d/%04d  %2d:%02d:%02d%s", month, day, year, h, m, s, tail);
    return buffer;
}

std::string updateModeText(int mode, int rate) {
    static constexpr const char* kUnits[9] = {"",      "Second", "Minute",       "Hour",     "Day",
                                              "Month", "Year",   "Sidereal Day", "Lunar Day"};
    if (mode == 0) return "Real Time";
    char text[64];
    // A mode outside 1 to 8 prints no unit, which keeps the index within kUnits. A rate of -1
    // counts as singular.
    std::snprintf(text, sizeof text, "Updating: %d %s%s", rate, mode >= 1 && mode <= 8 ? kUnits[mode] : "",
                  std::abs(rate) != 1 ? "s" : "");
    return text;
}

std::string insertThousands(const std::string& text) {
    std::size_t point = text.find('.');
    if (point == std::string::npos) point = text.find(' ');
    if (point == std::string::npos) point = text.size();
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        // Counts digits back from the point: in 1234567.5 the point is at 7, so commas go before
        // indexes 1 and 4, giving 1,234,567.5.
        if (i > 0 && (point - i) % 3 == 0) grouped += ',';
        grouped += text[i];
    }
    // With padding in front, a comma can land among the blanks; it is blanked up to the first
    // digit, where the loop stops.
    for (char& c : grouped) {
        if (c >= '0' && c <= '9') break;
        if (c == ',') c = ' ';
    }
    return grouped + text.substr(point);
}
