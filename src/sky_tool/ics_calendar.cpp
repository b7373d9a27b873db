/*
 * Turns events into calendar text: icsCalendar writes the frame and eventLines adds the events in
 * the order given. Texts are escaped before their line is folded, because escaping adds octets
 * that the fold has to count.
 */
#include "sky_tool/ics_calendar.h"

#include <cstdio>

#include "sky_tool/almanac_clock.h"

namespace {

constexpr std::size_t kMostOctets = 75;

// The moment to the nearest minute, as a calendar shows it.
std::string icsTime(DayNumber ut) {
    // Half a minute is added before the split into fields, so that rounding up carries: 23:59:40
    // becomes 00:00:10 of the next day and is written as 00:00:00.
    CivilMoment m = civilOfDay(ut + 30.0 / 86400.0);
    m.second = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", m.year, m.month, m.day, m.hour, m.minute,
                  m.second);
    return text;
}

bool continuesCharacter(char c) {
    // In UTF-8 the bytes after a character's first have the top bits 10.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string eventLines(const CalendarEvent& e, const std::string& stamp) {
    std::string out;
    out += icsFolded("BEGIN:VEVENT");
    out += icsFolded("UID:" + icsEscaped(e.uid));
    out += icsFolded("DTSTAMP:" + stamp);
    out += icsFolded("DTSTART:" + icsTime(e.startUt));
    // A moment has no DTEND (which must come after DTSTART): a calendar
    // shows it as an instant at its start.
    if (icsTime(e.endUt) > icsTime(e.startUt)) out += icsFolded("DTEND:" + icsTime(e.endUt));
    out += icsFolded("SUMMARY:" + icsEscaped(e.summary));
    if (!e.description.empty()) out += icsFolded("DESCRIPTION:" + icsEscaped(e.description));
    out += icsFolded("TRANSP:TRANSPARENT");
    out += icsFolded("END:VEVENT");
    return out;
}

}  // namespace

std::string icsEscaped(const std::string& text) {
    std::string out;
    // One pass, so a backslash added before a comma is not escaped again. A CR is dropped, which
    // leaves one \n for a CRLF.
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string icsFolded(const std::string& line) {
    std::string out;
    // The limit leaves out the CRLF: 160 ASCII octets are cut into pieces of 75, 74 and 11.
    std::size_t start = 0, limit = kMostOctets;
    while (line.size() - start > limit) {
        std::size_t cut = start + limit;
        while (cut > start && continuesCharacter(line[cut])) --cut;
        out += line.substr(start, cut - start) + "\r\n ";
        start = cut;
        limit = kMostOctets - 1;  // the leading space of a continued line counts
    }
    return out + line.substr(start) + "\r\n";
}

std::string icsCalendar(const std::vector<CalendarEvent>& events, DayNumber stampUt) {
    std::string out = icsFolded("BEGIN:VCALENDAR");
    out += icsFolded("VERSION:2.0");
    out += icsFolded("PRODID:-//Celovine//celovine-sky almanac//EN");
    out += icsFolded("CALSCALE:GREGORIAN");
    out += icsFolded("METHOD:PUBLISH");
    const std::string stamp = icsTime(stampUt);
    for (const CalendarEvent& e : events) out += eventLines(e, stamp);
    out += icsFolded("END:VCALENDAR");
    return out;
}
