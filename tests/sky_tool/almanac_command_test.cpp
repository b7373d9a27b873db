// celovine-sky tonight and events as a user runs them, and their calendar
// files read back by a small iCalendar (RFC 5545) parser.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "sky_tool/ics_calendar.h"
#include "sky_tool_run.h"

namespace {

constexpr const char* kParis = " --tz Europe/Paris --lat 48.85N --lon 2.35E";

// One VEVENT's properties by name (parameters left off), values unescaped.
using CalendarProperties = std::map<std::string, std::string>;

std::string unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

// The calendar's events; a failure for a line that breaks the format: not
// ended by CRLF, longer than 75 octets, an unescaped comma or semicolon in a
// text, a block left open, or more than one VCALENDAR.
std::vector<CalendarProperties> parseCalendar(const std::string& ics) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < ics.size()) {
        const std::size_t end = ics.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CRLF at " << start;
        if (end == std::string::npos) break;
        const std::string line = ics.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (!line.empty() && line[0] == ' ' && !lines.empty())
            lines.back() += line.substr(1);  // unfolded
        else
            lines.push_back(line);
        start = end + 2;
    }
    std::vector<CalendarProperties> events;
    int calendars = 0, depth = 0;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        EXPECT_NE(colon, std::string::npos) << line;
        const std::string name = line.substr(0, line.find_first_of(";:")), value = line.substr(colon + 1);
        if (name == "BEGIN" && value == "VCALENDAR") ++calendars, ++depth;
        if (name == "BEGIN" && value == "VEVENT") events.emplace_back(), ++depth;
        if (name == "END") --depth;
        if (name == "SUMMARY" || name == "DESCRIPTION") {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (value[i] == '\\')
                    ++i;
                else
                    EXPECT_TRUE(value[i] != ',' && value[i] != ';') << "unescaped in " << line;
            }
        }
        if (depth == 2 && name != "BEGIN") events.back()[name] = unescaped(value);
    }
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    return events;
}

int countWith(const std::vector<CalendarProperties>& events, const std::string& summaryPart) {
    int n = 0;
    for (const CalendarProperties& e : events) n += e.at("SUMMARY").find(summaryPart) != std::string::npos;
    return n;
}

TEST(AlmanacCommand, AYearOfEventsImportsAsOneCalendar) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(std::string("events") + kParis +
                                       " --from 2027-01-01 --to 2027-12-31 --format ics -o 2027.ics");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<CalendarProperties> events = parseCalendar(folder.readFile("2027.ics"));
    const std::regex utc("\\d{8}T\\d{4}00Z");  // to the minute
    std::set<std::string> uids;
    for (const CalendarProperties& e : events) {
        for (const char* needed : {"UID", "DTSTAMP", "DTSTART", "SUMMARY"})
            ASSERT_EQ(e.count(needed), 1u) << needed;
        // A moment has no DTEND; an eclipse or an occultation spans its
        // contacts, a solar eclipse only where it is seen.
        const std::string& summary = e.at("SUMMARY");
        const bool seenSolar = summary.find("solar eclipse") != std::string::npos &&
                               e.at("DESCRIPTION").find("not seen from here") == std::string::npos;
        const bool spans = summary.find("lunar eclipse") != std::string::npos ||
                           summary.find("hides") != std::string::npos || seenSolar;
        ASSERT_EQ(e.count("DTEND"), spans ? 1u : 0u) << summary;
        if (spans) {
            EXPECT_GT(e.at("DTEND"), e.at("DTSTART")) << summary;
        }
        EXPECT_TRUE(std::regex_match(e.at("DTSTART"), utc)) << e.at("DTSTART");
        EXPECT_TRUE(uids.insert(e.at("UID")).second) << "a UID twice: " << e.at("UID");
        // Local 2027 in Paris: from 2026 December 31 at 23:00 UTC.
        EXPECT_GE(e.at("DTSTART"), "20261231T230000Z") << e.at("SUMMARY");
        EXPECT_LT(e.at("DTSTART"), "20271231T230000Z") << e.at("SUMMARY");
    }
    // 2027: 13 new moons (January 7 to December 28), 12 full moons, the four
    // seasons, both apsides, the ten showers.
    EXPECT_EQ(countWith(events, "New Moon"), 13);
    EXPECT_EQ(countWith(events, "Full Moon"), 12);
    EXPECT_EQ(countWith(events, "equinox") + countWith(events, "solstice"), 4);
    EXPECT_EQ(countWith(events, "perihelion") + countWith(events, "aphelion"), 2);
    EXPECT_EQ(countWith(events, "meteor shower peak"), 10);
    EXPECT_GE(countWith(events, "Moon 0."), 1);
    EXPECT_EQ(countWith(events, "Jupiter at opposition"), 1);  // 2027 February 11
    // The annular eclipse of February 6 and the total one of August 2 (partial
    // from Paris), and three penumbral eclipses of the Moon.
    EXPECT_EQ(countWith(events, "solar eclipse"), 2);
    EXPECT_EQ(countWith(events, "Penumbral lunar eclipse"), 3);
    bool augustSeen = false;
    for (const CalendarProperties& e : events)
        if (e.at("SUMMARY") == "Total solar eclipse")
            augustSeen = e.at("DESCRIPTION").find("seen from here: partial") != std::string::npos;
    EXPECT_TRUE(augustSeen);
}

// The same event keeps its UID when the calendar is made again for a span
// that also holds it, so that importing twice replaces instead of doubling.
TEST(AlmanacCommand, UidsAreStableAcrossSpans) {
    SkyToolFolder folder;
    const std::string place = kParis;
    ASSERT_EQ(folder.runTool("events" + place + " --from 2027-03-01 --to 2027-03-31 -o a.ics").status, 0);
    ASSERT_EQ(folder.runTool("events" + place + " --from 2027-03-15 --to 2027-04-30 -o b.ics").status, 0);
    std::map<std::string, std::string> first;
    for (const CalendarProperties& e : parseCalendar(folder.readFile("a.ics")))
        first[e.at("UID")] = e.at("DTSTART");
    int shared = 0;
    for (const CalendarProperties& e : parseCalendar(folder.readFile("b.ics")))
        if (first.count(e.at("UID"))) {
            ++shared;
            EXPECT_EQ(first[e.at("UID")], e.at("DTSTART")) << e.at("UID");
        }
    EXPECT_GE(shared, 5);  // the second half of March
}

TEST(AlmanacCommand, TonightSaysWhenItIsDarkWhereTheMoonIsAndWhatToSee) {
    SkyToolFolder folder;
    const ToolRun run =
        folder.runTool(std::string("tonight") + kParis + " --at '2027-01-10 20:00' --object M51");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* expected : {"Dark from 19:09 to 06:47", "Moon: Waxing Crescent", "sunset  ", "Jupiter",
                                 "M51", "M42 Orion Nebula", "astronomical twilight ends"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    // Where the Moon is, and what the empty cells of a circumpolar object mean.
    EXPECT_NE(run.out.find("at 20:00 on the horizon in the WSW"), std::string::npos) << run.out;
    const std::size_t andromeda = run.out.find("M31 Andromeda");
    ASSERT_NE(andromeda, std::string::npos);
    EXPECT_NE(run.out.substr(andromeda, run.out.find('\n', andromeda) - andromeda).find("always up"),
              std::string::npos);
    // Sorted by when to look: Saturn, low in the west, before Jupiter, rising late.
    EXPECT_LT(run.out.find("Saturn"), run.out.find("Jupiter"));
}

// Asked at 02:00, tonight is the night under way; at 11:00, the coming one.
TEST(AlmanacCommand, TonightIsTheNightUnderWayOrTheComingOne) {
    SkyToolFolder folder;
    const std::pair<const char*, const char*> kCases[] = {{"2027-01-11 02:00", "from 2027-01-10"},
                                                          {"2027-01-11 11:00", "from 2027-01-11"},
                                                          {"2027-01-11 15:00", "from 2027-01-11"},
                                                          {"2027-01-10 20:00", "from 2027-01-10"}};
    for (const auto& [at, night] : kCases) {
        const ToolRun run = folder.runTool(std::string("tonight") + kParis + " --at '" + at + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(night), std::string::npos) << at << "\n" << run.out.substr(0, 80);
    }
}

TEST(AlmanacCommand, ASummerNightAtSixtyDegreesSaysTheTwilightNeverEnds) {
    SkyToolFolder folder;
    const ToolRun run =
        folder.runTool("tonight --tz Europe/Oslo --lat 59.91N --lon 10.75E --at '2027-06-21 22:00'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("No full darkness tonight"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("astronomical twilight ends    -      does not happen tonight"), std::string::npos)
        << run.out;
}

// A zone half an hour off the hour (Asia/Kolkata) gives local times half an
// hour off too, and says so.
TEST(AlmanacCommand, AHalfHourZoneShowsItsOwnClock) {
    SkyToolFolder folder;
    const std::string delhi = "tonight --tz Asia/Kolkata --lat 28.61N --lon 77.21E --at '2027-03-10 21:00'";
    const ToolRun text = folder.runTool(delhi);
    const ToolRun json = folder.runTool(delhi + " --format json");
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(text.out.find("(local time, UTC+05:30)"), std::string::npos) << text.out;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["place"]["zone_offset"], "UTC+05:30");
    const std::string sunsetUtc = doc["tables"]["night"][0]["time_utc"];  // "2027-03-10T12:56:..Z"
    const int minutes = std::stoi(sunsetUtc.substr(11, 2)) * 60 + std::stoi(sunsetUtc.substr(14, 2)) + 330;
    char local[8];
    std::snprintf(local, sizeof local, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    const std::size_t line = text.out.find("sunset ");
    ASSERT_NE(line, std::string::npos);
    const std::string shown = text.out.substr(text.out.find_first_of("0123456789", line), 5);
    EXPECT_TRUE(shown == local ||
                std::abs(std::stoi(shown.substr(3)) - std::stoi(std::string(local).substr(3))) == 1)
        << shown << " vs " << local;
}

TEST(AlmanacCommand, TonightAsJsonAndCsv) {
    SkyToolFolder folder;
    const ToolRun json =
        folder.runTool(std::string("tonight") + kParis + " --at '2027-01-10 20:00' --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["tables"]["moon"][0]["phase"], "Waxing Crescent");
    bool jupiter = false;
    for (const auto& row : doc["tables"]["objects"])
        if (row["object"] == "Jupiter") {
            jupiter = true;
            EXPECT_TRUE(row["magnitude"].is_number());
            EXPECT_TRUE(row["rise_utc"].get<std::string>().ends_with("Z"));
        }
    EXPECT_TRUE(jupiter);
    const ToolRun csv = folder.runTool(std::string("tonight") + kParis + " --at '2027-01-10 20:00' -o t.csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(folder.readFile("t.csv").rfind("table,event,time_utc,note\n", 0), 0u);
}

// Regression: the span was read by the program's day count, which keeps
// 2100 and 2200 as leap years, and the ephemeris by the Gregorian calendar,
// so that the events of March 2200 came out dated a day off and beyond the span.
TEST(AlmanacCommand, ASpanOutsideTheTwentiethAndTwentyFirstCenturiesKeepsItsDates) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "events --lat 45N --lon 0 --zone 0 --rule none --from 2200-03-01 --to 2200-03-31 "
        "--format csv");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);  // the header
    int rows = 0;
    for (; std::getline(lines, line); ++rows) EXPECT_EQ(line.substr(0, 15), "events,2200-03-") << line;
    EXPECT_GE(rows, 4);  // the four phases at least
}

TEST(AlmanacCommand, RefusalsNameTheOption) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"events --from 2027-13-01", "--from '2027-13-01'"},
        {"events --from 2027-02-01 --to 2027-01-01", "--to is before --from"},
        {"events --within 0", "--within '0'"},
        {"tonight --min-altitude 95", "--min-altitude '95'"},
        {"tonight --object Vulcan", "--object 'Vulcan'"},
        {"positions --format ics", "calendar file"},
    };
    SkyToolFolder folder;
    for (const auto& [arguments, named] : kCases) {
        const ToolRun run = folder.runTool(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_NE(run.err.find(named), std::string::npos) << arguments << ": " << run.err;
    }
}

struct FoldCase {
    const char* label;
    std::string line;
};

TEST(IcsCalendar, FoldsAtSeventyFiveOctetsWithoutSplittingACharacter) {
    const FoldCase cases[] = {
        {"short", "SUMMARY:Full Moon"},
        {"exactly 75", "DESCRIPTION:" + std::string(63, 'x')},
        {"long", "DESCRIPTION:" + std::string(200, 'y')},
        {"degree signs across the fold",
         "SUMMARY:" + std::string(66, 'z') + "\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0"},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string folded = icsFolded(c.line);
        std::string unfolded;
        std::istringstream lines(folded);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(line.back(), '\r');
            line.pop_back();
            EXPECT_LE(line.size(), 75u);
            EXPECT_NE(static_cast<unsigned char>(line[unfolded.empty() ? 0 : 1]) & 0xC0, 0x80u);
            unfolded += unfolded.empty() ? line : line.substr(1);
        }
        EXPECT_EQ(unfolded, c.line);
    }
    EXPECT_EQ(icsEscaped("Venus; Jupiter, 0.5\\1\nnext"), "Venus\\; Jupiter\\, 0.5\\\\1\\nnext");
}

}  // namespace
