// The report tables: the same astronomy calls the program's reports make,
// row for row, with the numbers left unformatted.
#include "sky_tool/tool_tables.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/rise_set.h"
#include "astro/sky_frame.h"
#include "core/body_names.h"
#include "devices/console.h"
#include "displays/reports.h"
#include "platform/screen_capture.h"
#include "shell/display_requests.h"
#include "shell/settings_instance.h"

namespace {

constexpr double kMinutesPerHour = 60.0;
constexpr double kSunPhaseDeg = 180.0;  // the report's fixed phase of the Sun
constexpr double kDecimals = 1e6;       // numbers are given to six decimals

double rounded(double value) {
    const double r = std::round(value * kDecimals) / kDecimals;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

std::string momentText(const DateTime& m) {
    return momentText(CivilMoment{m.year, m.month, m.day, m.hour, m.minute, m.second});
}

Observer observerOf(const ReportRequest& r) {
    return {r.latitude, r.longitude};
}

void positionRows(ReportTable& t, const ReportRequest& r) {
    t.columns = {"body", "ra_hours", "dec_degrees", "altitude_degrees", "azimuth_degrees"};
    const DayNumber d = dayNumber(r.moment);
    const double hours = decimalHours(r.moment.hour, r.moment.minute, r.moment.second);
    for (int body = Sun; body <= Moon; ++body) {
        if (body == Earth || r.showBody[body] != 1) continue;
        const BodySkyPlace place = bodySkyPlace(r.ephemeris, body, d, observerOf(r));
        const double ra = place.raHours, dec = place.decDegrees;
        double altitude, azimuth;
        equatorialToHorizontalBy(r.ephemeris, ra, dec, r.latitude, r.longitude, d, hours, altitude, azimuth);
        t.rows.push_back(
            {fullBodyName(body), rounded(ra), rounded(dec), rounded(altitude), rounded(azimuth)});
    }
}

void distanceRows(ReportTable& t, const ReportRequest& r) {
    t.columns = {"body", "sun_distance_au", "earth_distance_au"};
    const DayNumber d = dayNumber(r.moment);
    for (int body = Sun; body <= Pluto; ++body) {
        if (r.showBody[body] != 1) continue;
        double fromSun, fromEarth;
        bodyDistancesBy(r.ephemeris, body, d, observerOf(r), fromSun, fromEarth);
        t.rows.push_back({fullBodyName(body), rounded(fromSun), rounded(fromEarth)});
    }
}

std::vector<TableCell> riseSetRow(const ReportRequest& r, int body, DayNumber d) {
    const Observer observer = observerOf(r);
    const double phase =
        body == Sun ? kSunPhaseDeg : bodySkyPlace(r.ephemeris, body, d, observer).phaseDegrees;
    const DailyRiseSet day = dailyRiseSetBy(r.ephemeris, body, r.moment, r.timeZone, observer);
    std::vector<TableCell> row = {fullBodyName(body), rounded(phase),
                                  rounded(bodyMagnitudeBy(r.ephemeris, body, d, observer))};
    if (day.kind == RiseSetKind::Crosses) {
        row.push_back(rounded(day.localRiseHours * kMinutesPerHour));
        row.push_back(rounded(day.localSetHours * kMinutesPerHour));
        row.push_back(day.upNow < 0 ? TableCell{} : TableCell{day.upNow == 1});
        row.push_back(rounded(day.hoursUp * kMinutesPerHour));
        row.push_back("rises_and_sets");
    } else {
        const bool up = day.kind == RiseSetKind::NeverSets;
        row.insert(row.end(),
                   {TableCell{}, TableCell{}, TableCell{up}, rounded(up ? 24 * kMinutesPerHour : 0)});
        row.push_back(up ? "never_sets" : "never_rises");
    }
    return row;
}

void riseSetRows(ReportTable& t, const ReportRequest& r) {
    t.columns = {"body",   "phase_degrees",   "magnitude", "rise_local_minutes", "set_local_minutes",
                 "up_now", "time_up_minutes", "event"};
    const DayNumber d = dayNumber(r.moment);
    for (int body = Sun; body <= Moon; ++body)
        if (body != Earth && r.showBody[body] == 1) t.rows.push_back(riseSetRow(r, body, d));
}

ReportKind reportKind(ToolProduct product) {
    if (product == ToolProduct::Distances) return ReportKind::Distances;
    return product == ToolProduct::RiseSet ? ReportKind::RiseSet : ReportKind::Positions;
}

std::string csvNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string csvCell(const TableCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return csvNumber(*v);
    if (const bool* b = std::get_if<bool>(&cell)) return *b ? "1" : "0";
    if (const char* const* s = std::get_if<const char*>(&cell)) return *s;
    return "";
}

nlohmann::json jsonCell(const TableCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return *v;
    if (const bool* b = std::get_if<bool>(&cell)) return *b;
    if (const char* const* s = std::get_if<const char*>(&cell)) return *s;
    return nullptr;
}

const char* ruleName(const Settings& s) {
    switch (daylightRule(s)) {
        case DaylightRule::USA:
            return "usa";
        case DaylightRule::European:
            return "european";
        case DaylightRule::Australian:
            return "australian";
        default:
            return "none";
    }
}

// Where and when the table holds, in the conventions the options use.
nlohmann::json tableMoment() {
    const Settings& s = settings;
    const DateTime& m = s.moment;
    DateTime local = m;
    greenwichToLocal(m.month, m.day, m.year, m.hour, m.minute, m.second, s.timeZone, local.month, local.day,
                     local.year, local.hour);
    return {{"utc", momentText(m)},
            {"local_time", momentText(local)},
            {"summer_time", isDaylightTime(local.month, local.day, local.year) == 1},
            {"zone_hours_east", -s.timeZone},
            {"summer_time_rule", ruleName(s)},
            {"latitude_degrees", s.latitude},
            {"longitude_degrees_east", s.longitude == 0.0 ? 0.0 : -s.longitude},
            {"day_number", rounded(dayNumber(m))},
            {"ephemeris", s.ephemeris == EphemerisModel::Accurate ? "accurate" : "classic"}};
}

}  // namespace

ReportTable buildReportTable(ToolProduct product) {
    ReportTable t;
    t.name = productName(product);
    const ReportRequest r = reportRequestFromSettings();
    if (product == ToolProduct::Positions) positionRows(t, r);
    if (product == ToolProduct::Distances) distanceRows(t, r);
    if (product == ToolProduct::RiseSet) riseSetRows(t, r);
    return t;
}

std::string reportText(ToolProduct product) {
    clearTextScreen();
    ReportRequest request = reportRequestFromSettings();
    refreshReport(reportKind(product), request);
    const std::string screen = plat::capture::textScreenUtf8();
    const std::size_t first = screen.find_first_not_of('\n');
    const std::size_t last = screen.find_last_not_of('\n');
    if (first == std::string::npos) return "";
    return screen.substr(first, last - first + 1) + "\n";
}

std::string tableCsv(const ReportTable& table) {
    std::string out;
    for (std::size_t i = 0; i < table.columns.size(); ++i) out += (i ? "," : "") + table.columns[i];
    out += "\n";
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + csvCell(row[i]);
        out += "\n";
    }
    return out;
}

std::string tableJson(const ReportTable& table) {
    nlohmann::json doc = tableMoment();
    doc["table"] = table.name;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows) {
        nlohmann::json item = nlohmann::json::object();
        for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i)
            item[table.columns[i]] = jsonCell(row[i]);
        rows.push_back(item);
    }
    doc["rows"] = rows;
    return doc.dump(2) + "\n";
}
