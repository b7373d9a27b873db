// celovine-sky's CSV and JSON rows against the text report's own numbers:
// each CSV number must round to what the report prints, and the JSON rows
// must hold the CSV numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "sky_tool_run.h"

namespace {

// Every table made through makeTables uses this moment and place, so two formats of one table can
// differ only in how they write the numbers.
constexpr const char* kPlace = " --at '1994-06-15 21:30' --lat 70N --lon 93.21W --zone -6 --rule usa";

// getline yields no part after a final separator: "a,b," gives two parts, not three. Text ending
// in a newline therefore adds no empty line.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The CSV's lines after its # comment lines: the header, then the rows.
std::vector<std::string> csvLines(const std::string& csv) {
    std::vector<std::string> lines;
    for (const std::string& line : splitOn(csv, '\n'))
        if (line.rfind('#', 0) != 0) lines.push_back(line);
    return lines;
}

// The CSV's body rows as cells, the header dropped.
std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : csvLines(csv)) rows.push_back(splitOn(line + ",", ','));
    rows.erase(rows.begin());
    return rows;
}

// The report's body rows (after the line of dashes and a blank line) as words.
std::vector<std::vector<std::string>> textRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    bool body = false;
    for (const std::string& line : splitOn(text, '\n')) {
        // Everything up to the dashes is heading and is skipped; blank lines after them add no
        // row.
        if (line.rfind("-----", 0) == 0) {
            body = true;
            continue;
        }
        if (!body || line.empty()) continue;
        std::stringstream words(line);
        rows.emplace_back();
        for (std::string w; words >> w;) rows.back().push_back(w);
    }
    return rows;
}

// Drops thousands commas, minute marks and all bytes outside ASCII, which removes a degree sign
// whole in UTF-8. So "1,234.5" gives 1234.5. Text without a number makes stod throw, which fails
// the test.
double number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ',' && c != '\'' && (c & 0x80) == 0) digits += c;
    return std::stod(digits);
}

// "05h" "37m" or "+23°" "20'" as minutes of the unit.
double sexagesimalMinutes(const std::string& whole, const std::string& minutes) {
    // The unit mark is cut off unless the last character is a digit. For a degree sign this
    // removes only its last byte, and number drops the other.
    const double w = number(whole.substr(0, whole.size() - (std::isdigit(whole.back()) ? 0 : 1)));
    const double m = number(minutes.substr(0, minutes.size() - 1));
    // The sign is taken from the text, since -00 as a number would lose it: "-00°" "20'" must give
    // -20, and "-05°" "30'" gives -330.
    return (whole[0] == '-' ? -1 : 1) * (std::fabs(w) * 60 + m);
}

// Turns "21:30" into 21 * 60 + 30 = 1290 minutes after midnight.
double clockMinutes(const std::string& hm) {
    const auto colon = hm.find(':');
    return number(hm.substr(0, colon)) * 60 + number(hm.substr(colon + 1));
}

struct Tables {
    std::string text, csv, json;
};

Tables makeTables(const SkyToolFolder& folder, const std::string& table) {
    Tables t;
    // Each format is paired with the member that receives its output, so one loop fills all three
    // from separate runs.
    for (auto [format, out] : {std::pair{"text", &t.text}, {"csv", &t.csv}, {"json", &t.json}}) {
        const ToolRun run = folder.runTool(table + kPlace + " --format " + format);
        EXPECT_EQ(run.status, 0) << table << " " << format << ": " << run.err;
        *out = run.out;
    }
    return t;
}

TEST(SkyToolTables, PositionsCsvRoundsToTheReport) {
    SkyToolFolder folder;
    const Tables t = makeTables(folder, "positions");
    const auto text = textRows(t.text), csv = csvRows(t.csv);
    // The row counts are asserted before the loop because it indexes both tables with the same i.
    ASSERT_EQ(text.size(), 10u);
    ASSERT_EQ(csv.size(), text.size());
    for (size_t i = 0; i < csv.size(); ++i) {
        const auto& w = text[i];
        // The body's name, two words each for right ascension and declination, and two more
        // numbers; a different count would shift the columns read below.
        ASSERT_EQ(w.size(), 7u) << t.text;
        EXPECT_EQ(csv[i][0].substr(0, 3), w[0].substr(0, 3));
        // The CSV holds decimal hours, the report whole minutes. Times 60 they share a unit, and
        // rounding may separate them by half a minute; the 1e-6 absorbs floating-point error at
        // exactly half.
        EXPECT_NEAR(number(csv[i][1]) * 60, sexagesimalMinutes(w[1], w[2]), 0.5 + 1e-6) << csv[i][0];
        EXPECT_NEAR(number(csv[i][2]) * 60, sexagesimalMinutes(w[3], w[4]), 0.5 + 1e-6) << csv[i][0];
        EXPECT_NEAR(number(csv[i][3]), number(w[5]), 0.005 + 1e-6) << csv[i][0];
        EXPECT_NEAR(number(csv[i][4]), number(w[6]), 0.005 + 1e-6) << csv[i][0];
    }
}

TEST(SkyToolTables, DistancesCsvRoundsToTheReport) {
    SkyToolFolder folder;
    const Tables t = makeTables(folder, "distances");
    const auto text = textRows(t.text), csv = csvRows(t.csv);
    ASSERT_EQ(csv.size(), 10u);  // the Sun to Pluto, the Earth among them
    ASSERT_EQ(text.size(), csv.size());
    for (size_t i = 0; i < csv.size(); ++i) {
        // The report prints three decimals here, so half of the last one is 0.0005.
        EXPECT_NEAR(number(csv[i][1]), number(text[i][1]), 0.0005 + 1e-7) << csv[i][0];
        EXPECT_NEAR(number(csv[i][2]), number(text[i][2]), 0.0005 + 1e-7) << csv[i][0];
    }
}

// At 70 N in June the Sun, Mercury and Venus never set, Uranus and Neptune
// never rise: the CSV leaves their rise and set empty.
TEST(SkyToolTables, RiseSetCsvRoundsToTheReportAndMarksNeverRisingOrSetting) {
    SkyToolFolder folder;
    const Tables t = makeTables(folder, "riseset");
    const auto text = textRows(t.text), csv = csvRows(t.csv);
    ASSERT_EQ(csv.size(), 10u);
    ASSERT_EQ(text.size(), csv.size());
    for (size_t i = 0; i < csv.size(); ++i) {
        const auto& w = text[i];
        const auto& c = csv[i];
        EXPECT_NEAR(number(c[1]), number(w[1]), 0.05 + 1e-6) << c[0];
        EXPECT_NEAR(number(c[2]), number(w[2]), 0.05 + 1e-6) << c[0];
        // Read from the back because the word count varies: an up arrow may stand before this
        // time.
        EXPECT_NEAR(number(c[6]), clockMinutes(w.back()), 0.5 + 1e-6) << c[0];
        // The report's phrase splits into two words, and the second decides between never_sets and
        // never_rises. Such rows have no times to convert, so the loop moves on before
        // clockMinutes is called on them.
        if (w[3] == "Never") {
            EXPECT_EQ(c[7], w[4] == "Sets" ? "never_sets" : "never_rises") << c[0];
            EXPECT_TRUE(c[3].empty() && c[4].empty()) << c[0];
            continue;
        }
        EXPECT_EQ(c[7], "rises_and_sets");
        EXPECT_NEAR(number(c[3]), clockMinutes(w[3]), 0.5 + 1e-6) << c[0];
        EXPECT_NEAR(number(c[4]), clockMinutes(w[4]), 0.5 + 1e-6) << c[0];
        // A row with both times has six words, and the arrow makes it seven.
        EXPECT_EQ(c[5], w.size() == 7 ? "1" : "0") << c[0] << ": the up arrow";
    }
}

TEST(SkyToolTables, JsonRowsHoldTheCsvNumbers) {
    for (const char* table : {"positions", "riseset", "distances"}) {
        SkyToolFolder folder;
        const Tables t = makeTables(folder, table);
        const nlohmann::json doc = nlohmann::json::parse(t.json);
        EXPECT_EQ(doc["table"], table);
        EXPECT_EQ(doc["local_time"], "1994-06-15T21:30:00-05:00");
        EXPECT_EQ(doc["utc"], "1994-06-16T02:30:00Z");
        EXPECT_EQ(doc["zone_hours_east"], -6);
        EXPECT_DOUBLE_EQ(doc["longitude_degrees_east"].get<double>(), -93.21);
        const std::vector<std::string> header = splitOn(csvLines(t.csv)[0], ',');
        const auto csv = csvRows(t.csv);
        ASSERT_EQ(doc["rows"].size(), csv.size()) << table;
        for (size_t i = 0; i < csv.size(); ++i) {
            const nlohmann::json& row = doc["rows"][i];
            EXPECT_EQ(row["body"], csv[i][0]);
            for (size_t k = 1; k < header.size(); ++k) {
                const nlohmann::json& v = row[header[k]];
                if (v.is_number()) {
                    EXPECT_NEAR(v.get<double>(), number(csv[i][k]), 1e-9) << header[k];
                } else if (v.is_null()) {
                    EXPECT_TRUE(csv[i][k].empty()) << header[k];
                } else if (v.is_boolean()) {
                    EXPECT_EQ(csv[i][k], v.get<bool>() ? "1" : "0") << header[k];
                }
            }
        }
    }
}

// The moment in Greenwich time, or by a named zone, gives the same table as
// the local time with the zone and rule spelled out.
TEST(SkyToolTables, UtcAndNamedZonesGiveTheSameMoment) {
    SkyToolFolder folder;
    const std::string place = " --lat 45.05N --lon 93.21W --format csv";
    const ToolRun local = folder.runTool("positions --at '1994-06-15 21:30' --zone -6 --rule usa" + place);
    const ToolRun utc = folder.runTool("positions --utc '1994-06-16 02:30' --zone -6 --rule usa" + place);
    const ToolRun named = folder.runTool("positions --at '1994-06-15 21:30' --tz America/Chicago" + place);
    ASSERT_EQ(local.status, 0) << local.err;
    EXPECT_EQ(utc.out, local.out) << utc.err;
    // The named zone's heading names it; the rows are the same.
    EXPECT_EQ(csvLines(named.out), csvLines(local.out)) << named.err;
    EXPECT_NE(named.out.find("# zone: America/Chicago"), std::string::npos) << named.out;
}

}  // namespace
