// The report tables: the program's own report rows, with the numbers left
// unformatted.
#include "sky_tool/tool_tables.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/civil_zone.h"
#include "astro/gregorian_days.h"
#include "devices/console.h"
#include "displays/reports.h"
#include "platform/screen_capture.h"
#include "shell/display_requests.h"
#include "sky/report_formatters.h"
#include "sky/zone_label.h"

namespace {

// tableNumber rounds to this many parts; csvNumber's "%.6f" prints the same number of decimals, so
// the two must change together.
constexpr double kDecimals = 1e6;  // numbers are given to six decimals

// The table of the rows, one cell for each column.
template <typename Row, std::size_t N>
void fillTable(ReportTable& t, const TableColumn<Row> (&columns)[N], const std::vector<Row>& rows) {
    // Names and cells come from walks over the same array, which keeps every cell under its own
    // name. The table is expected to be empty of rows here, since addColumns later finds them by
    // index.
    for (const TableColumn<Row>& column : columns) t.columns.push_back(column.name);
    for (const Row& row : rows) {
        std::vector<TableCell>& cells = t.rows.emplace_back();
        for (const TableColumn<Row>& column : columns) cells.push_back(column.cell(row));
    }
}

// Further columns after those of fillTable, row for row.
template <typename Row, std::size_t N>
void addColumns(ReportTable& t, const TableColumn<Row> (&columns)[N], const std::vector<Row>& rows) {
    for (const TableColumn<Row>& column : columns) t.columns.push_back(column.name);
    // Row k of the table must already exist and belong to rows[k]; the index is not checked.
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (const TableColumn<Row>& column : columns) t.rows[k].push_back(column.cell(rows[k]));
}

// An event of the row's local date (hours on the local clock, dayOffset
// dates later) as an ISO 8601 instant with the offset then in force.
TableCell eventTime(const ReportRequest& r, bool crosses, double localHours, int dayOffset) {
    // A default-made cell marks an event that does not happen: empty in CSV, null in JSON.
    if (!crosses) return TableCell{};
    // The request's moment is Greenwich time, whose date can differ from the local one the hours
    // are counted on.
    const DateTime date = localDateTime(r.moment, r.timeZone);
    // This counts seconds on the local clock, not from a Greenwich instant. With dayOffset 1 and
    // localHours 0.25 it is 86400 + 900 seconds after the midnight that opens the row's local
    // date.
    const int64_t reading = civilDays(date.year, date.month, date.day) * kSecondsPerDayCivil +
                            dayOffset * kSecondsPerDayCivil + std::llround(localHours * kSecondsPerHourCivil);
    const ZoneSpec zone = programZoneSpec(r.timeZone);
    // Going through the Greenwich instant gives the event the offset of its own time, which
    // differs from that of the row's moment when the clocks change in between. A reading that
    // comes twice is taken as its first pass.
    return isoLocal(civilDateTime(resolveLocal(zone, reading).utcSeconds), r.timeZone);
}

// The offset becomes a double because csvCell and jsonCell read numbers as that type. An event on
// the row's own date gives 0, which stays distinct from the empty cell of no event.
TableCell dayCell(bool crosses, int dayOffset) {
    TableCell cell;
    if (crosses) cell = double(dayOffset);
    return cell;
}

// The rise, set and meridian transit as instants, and the mark of an event on another date:
// the number of dates after the row's local date (0 on the date itself).
void addEventInstants(ReportTable& t, const ReportRequest& r, const std::vector<RiseSetRow>& rows) {
    // The order of these names must match the order of the six pushes below.
    for (const char* name : {"rise_time", "rise_day", "set_time", "set_day", "transit_time", "transit_day"})
        t.columns.push_back(name);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const DailyRiseSet& d = rows[k].day;
        // Rise and set hang on this one test, while the transit has its own flag: a body that
        // stays above the horizon all day can still cross the meridian.
        const bool crosses = d.kind == RiseSetKind::Crosses;
        std::vector<TableCell>& cells = t.rows[k];
        cells.push_back(eventTime(r, crosses, d.localRiseHours, d.riseDayOffset));
        cells.push_back(dayCell(crosses, d.riseDayOffset));
        cells.push_back(eventTime(r, crosses, d.localSetHours, d.setDayOffset));
        cells.push_back(dayCell(crosses, d.setDayOffset));
        cells.push_back(eventTime(r, d.hasTransit, d.localTransitHours, d.transitDayOffset));
        cells.push_back(dayCell(d.hasTransit, d.transitDayOffset));
    }
}

void fillRiseSetTable(ReportTable& t, const ReportRequest& r) {
    const std::vector<RiseSetRow> rows = riseSetRows(r);
    // This call makes the rows; the two after it only lengthen them by index, so it must come
    // first and all three must get the same row list.
    fillTable(t, kRiseSetColumns, rows);
    if (r.ephemeris == EphemerisModel::Accurate) addColumns(t, kPhysicalColumns, rows);
    addEventInstants(t, r, rows);
}

// The table of one moment, its moment in the last column.
ReportTable momentTable(ToolProduct product, const ReportRequest& r) {
    ReportTable t;
    if (product == ToolProduct::Positions) fillTable(t, kPositionColumns, positionRows(r));
    if (product == ToolProduct::Distances) fillTable(t, kDistanceColumns, distanceRows(r));
    if (product == ToolProduct::RiseSet) fillRiseSetTable(t, r);
    // Added after the product's own columns so that it is last for every product; addObjectRows
    // relies on that place.
    t.columns.push_back("moment");
    for (auto& row : t.rows) row.push_back(isoLocal(r.moment, r.timeZone));
    return t;
}

// The objects' rows in the bodies' columns, the name in the body's.
void addObjectRows(ReportTable& t, const std::vector<CatalogueMatch>& objects, const ReportRequest& r) {
    for (const ObjectPositionRow& object : objectPositionRows(objects, r)) {
        std::vector<TableCell>& cells = t.rows.emplace_back();
        cells.push_back(object.name);
        // Starts at 1 because the object's name has taken column 0. The moment pushed after the
        // loop brings the row to the same width as a body's row from momentTable.
        for (std::size_t k = 1; k < std::size(kPositionColumns); ++k)
            cells.push_back(kPositionColumns[k].cell(object.place));
        cells.push_back(isoLocal(r.moment, r.timeZone));
    }
}

// The objects' lines under the positions report, in its columns' manner.
std::string objectLines(const std::vector<CatalogueMatch>& objects, const ReportRequest& r) {
    std::string text;
    for (const ObjectPositionRow& object : objectPositionRows(objects, r)) {
        char ra[16], dec[16], line[128];
        std::string decText = formatDecDm(object.place.decDegrees, dec, sizeof dec);
        // The degree sign is one byte in the screen's character set but two in UTF-8, so the
        // replacement lengthens the text and is done in a string, not in the small buffer.
        const std::size_t degree = decText.find('\370');  // the screen's degree sign
        if (degree != std::string::npos) decText.replace(degree, 1, "°");
        std::snprintf(line, sizeof line, "%-20s %s  %s   %7.2f°  %7.2f°\n", object.name.c_str(),
                      formatRaHm(object.place.raHours, ra, sizeof ra), decText.c_str(),
                      object.place.altitudeDegrees, object.place.azimuthDegrees);
        text += line;
    }
    return text;
}

// Any product other than distances and rise and set gives the positions report.
ReportKind reportKind(ToolProduct product) {
    if (product == ToolProduct::Distances) return ReportKind::Distances;
    return product == ToolProduct::RiseSet ? ReportKind::RiseSet : ReportKind::Positions;
}

std::string csvNumber(double value) {
    char text[64];
    // The format always writes a point for a finite number, so the stripping of zeros stops there
    // and cannot eat into the whole part: 100 becomes "100.000000", then "100.", then "100"; 12.5
    // ends as "12.5".
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Only one of the tests can match, as a cell holds one type at a time. A cell with none of these
// types is written as nothing between its commas.
std::string csvCell(const TableCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return csvNumber(*v);
    if (const bool* b = std::get_if<bool>(&cell)) return *b ? "1" : "0";
    if (const char* const* s = std::get_if<const char*>(&cell)) return *s;
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return "";
}

// Unlike csvCell this keeps the type: a flag stays true or false instead of 1 or 0, and a cell
// without a value becomes null.
nlohmann::json jsonCell(const TableCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return *v;
    if (const bool* b = std::get_if<bool>(&cell)) return *b;
    if (const char* const* s = std::get_if<const char*>(&cell)) return *s;
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return nullptr;
}

// Where and when the table holds, in the conventions the options use.
nlohmann::json tableMoment(const Settings& s) {
    const DateTime& m = s.moment;
    const ZoneLabel zone = zoneLabelAt(s.timeZone, m);
    // A braced list of pairs that each begin with a string becomes a JSON object. The settings
    // count longitude positive to the west, so 90 is given as -90 east; zero is handled apart
    // because negating it would give "-0".
    return {{"utc", isoUtc(m)},
            {"local_time", isoLocal(m, s.timeZone)},
            {"summer_time", zone.summer},
            {"zone", zone.zone},
            {"utc_offset", zone.utcOffset},
            {"zone_hours_east", zone.standardHoursEast},
            {"summer_time_rule", zone.rule},
            {"latitude_degrees", s.latitude},
            {"longitude_degrees_east", s.longitude == 0.0 ? 0.0 : -s.longitude},
            {"day_number", tableNumber(dayNumber(m))},
            {"ephemeris", s.ephemeris == EphemerisModel::Accurate ? "accurate" : "classic"}};
}

}  // namespace

double tableNumber(double value) {
    // For example, 12.34567891 is scaled to 12345678.91, rounded to 12345679 and given back as
    // 12.345679.
    const double r = std::round(value * kDecimals) / kDecimals;
    // A value such as -0.0000001 rounds to negative zero, which compares equal to 0.0 and is
    // replaced by the plain one.
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

ReportTable buildReportTable(const Settings& settings, ToolProduct product,
                             const std::vector<DateTime>& moments,
                             const std::vector<CatalogueMatch>& objects) {
    ReportTable t;
    t.name = productName(product);
    t.settings = settings;
    ReportRequest r = reportRequestFromSettings(settings);
    // Set before the loop changes the request's moment, so it judges the year of the settings'
    // moment.
    t.notice = accurateRangeNotice(r.ephemeris, r.moment.year);
    for (const DateTime& moment : moments) {
        r.moment = moment;
        ReportTable one = momentTable(product, r);
        // The same columns come back on each pass, because product and model do not change between
        // moments. With no moments the table has neither columns nor rows.
        t.columns = one.columns;
        for (auto& row : one.rows) t.rows.push_back(std::move(row));
        if (product == ToolProduct::Positions) addObjectRows(t, objects, r);
    }
    return t;
}

std::string reportText(const Settings& settings, ToolProduct product, const std::vector<DateTime>& moments,
                       const std::vector<CatalogueMatch>& objects) {
    std::string text;
    ReportRequest request = reportRequestFromSettings(settings);
    for (const DateTime& moment : moments) {
        // The screen is read back whole below, so lines left from the moment before would
        // otherwise be captured again.
        clearTextScreen();
        request.moment = moment;
        refreshReport(reportKind(product), request);
        const std::string screen = plat::capture::textScreenUtf8();
        const std::size_t first = screen.find_first_not_of('\n');
        const std::size_t last = screen.find_last_not_of('\n');
        // A screen with no text adds nothing, and its object lines are skipped too.
        if (first == std::string::npos) continue;
        // The length counts both ends: in "\n\nAB\nCD\n\n" first is 2 and last is 6, so five
        // characters are kept. The text so far ends with a newline, so one more makes the blank
        // line between moments.
        text += (text.empty() ? "" : "\n") + screen.substr(first, last - first + 1) + "\n";
        if (product == ToolProduct::Positions && !objects.empty())
            text += "\n" + objectLines(objects, request);
    }
    return text;
}

// The comment lines that open a CSV table: what, when, where, in which zone
// and by which model.
std::string csvHeading(const ReportTable& table) {
    const Settings& s = table.settings;
    const ZoneLabel zone = zoneLabelAt(s.timeZone, s.moment);
    // The fixed words take 64 characters, and the longest values in range, such as -89.999999 and
    // -179.999999, add 21, which leaves room for the ending null.
    char place[96];
    std::snprintf(place, sizeof place,
                  "# place: latitude %s (north positive), longitude %s (east positive)\n",
                  csvNumber(tableNumber(s.latitude)).c_str(),
                  csvNumber(tableNumber(s.longitude == 0.0 ? 0.0 : -s.longitude)).c_str());
    // Each line opens with # and the last ends with a newline, so tableCsv can put the column
    // names straight after.
    return "# celovine-sky " + table.name + "\n# moment: " + isoUtc(s.moment) + " = " +
           isoLocal(s.moment, s.timeZone) + " local" +
           (table.rows.empty() ? "" : "; each row's moment in its column moment") + "\n" + place +
           "# zone: " + zone.zone + ", summer-time rule " + zone.rule + (zone.summer ? ", summer time" : "") +
           "\n# model: " + (s.ephemeris == EphemerisModel::Accurate ? "accurate" : "classic") + "\n";
}

std::string tableCsv(const ReportTable& table) {
    std::string out = csvHeading(table);
    for (std::size_t i = 0; i < table.columns.size(); ++i) out += (i ? "," : "") + table.columns[i];
    out += "\n";
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + csvCell(row[i]);
        out += "\n";
    }
    return out;
}

std::string tableJson(const ReportTable& table) {
    nlohmann::json doc = tableMoment(table.settings);
    doc["table"] = table.name;
    // Without a notice the key is left out, not written as null.
    if (table.notice) doc["notice"] = table.notice;
    // Made an array from the start so that a table without rows gives [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows) {
        nlohmann::json item = nlohmann::json::object();
        // Both bounds are needed, since the index is used on the row and on the column names.
        for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i)
            item[table.columns[i]] = jsonCell(row[i]);
        rows.push_back(item);
    }
    doc["rows"] = rows;
    // This JSON type keeps its keys sorted by name, so the output does not follow the order of the
    // columns; readers must go by key.
    return doc.dump(2) + "\n";
}
