// Calendar files (iCalendar, RFC 5545) of the almanac's events: one
// VCALENDAR of VEVENTs with UTC times, lines folded at 75 octets and texts
// escaped, so that a phone's or a desktop's calendar imports them.
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"

struct CalendarEvent {
    std::string uid;  // stable: the same event gives the same UID in every run
    DayNumber startUt = 0;
    DayNumber endUt = 0;  // at or before startUt (to the minute) for a moment
    std::string summary;
    std::string description;
};

// The calendar; stampUt is the DTSTAMP of every event (the run's own input
// moment, so that the same command writes the same file).
std::string icsCalendar(const std::vector<CalendarEvent>& events, DayNumber stampUt);

// A text escaped for a TEXT value: backslash, semicolon, comma and line breaks.
std::string icsEscaped(const std::string& text);
// A content line folded to at most 75 octets a line (never inside a UTF-8
// character), each line ended by CRLF.
std::string icsFolded(const std::string& line);
