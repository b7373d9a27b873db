// The small number formatters of the text reports, also used by the status
// lines, the sky-map frame and the object-information box. Hours or degrees
// come in as doubles and are rounded to the nearest minute (half a minute is
// added before truncating); the "print" forms write with the console's
// formatted output at the cursor, the "format" forms into a buffer of the
// given size (always terminated) and return it.
#pragma once

#include <cstddef>
#include <string>

#include "sky/shown_time.h"

constexpr double kHalfMinute = 0.008333333333333333;  // hours or degrees

// "%02dh " and "%02dm ".
void printRaHm(double hours);
// "%2dh %02dm"; 23.999 gives 24h 00m (no wrap).
const char* formatRaHm(double hours, char* buffer, std::size_t size);
// "-" or "+", then "%02d\370 %02d'" of the magnitude.
const char* formatDecDm(double degrees, char* buffer, std::size_t size);
// "%2d:" and "%02d": hours and minutes of a duration or time of day.
void printClockHm(double hours);
// "-" or "+", then "%02d\370 " and "%02d' ".
void printDecDm(double degrees);
// "%-4s" of the short name of a body (0..17).
void printShortName(int body);

// The status-line date and time: "%2d/%02d/%04d  %2d:%02d:%02d" followed by
// " Sidereal" when hours is negative (sidereal time, formatted by its
// magnitude), " DST" when summer time is in effect on the date, else four
// blanks. A second rounded up to 60 carries into the minute, hour and day.
// The time's summer says which (shown_time.h).
const char* formatDateTimeLine(const ShownTime& time, char* buffer, std::size_t size);

// "Real Time" for mode 0, else "Updating: <rate> <unit>[s]".
std::string updateModeText(int mode, int rate);

// The number text with commas between groups of three digits before its
// point (or first blank, or end); commas ahead of the first digit become
// blanks. The result may be longer than the text.
std::string insertThousands(const std::string& text);
