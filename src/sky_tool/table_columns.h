// The columns of celovine-sky's CSV and JSON tables: one line a column, its
// name (which carries the unit) and the cell it takes from a report row. The
// CSV header, the CSV lines and the JSON objects are all made from these.
#pragma once

#include <string>
#include <variant>

#include "core/body_names.h"
#include "displays/report_rows.h"

// A cell: a number, a yes or no, a fixed name, a text made for the row (a
// moment), or empty (monostate) for a value the body does not have, such as
// the rise time of a body that never rises.
using TableCell = std::variant<std::monostate, double, bool, const char*, std::string>;

template <typename Row>
struct TableColumn {
    const char* name;
    TableCell (*cell)(const Row&);
};

// The number to six decimals, with no "-0".
double tableNumber(double value);

namespace table_cells {

constexpr double kMinutesPerHour = 60.0;

inline bool crosses(const RiseSetRow& r) {
    return r.day.kind == RiseSetKind::Crosses;
}

// Minutes of local time, or empty when the body does not cross the horizon.
inline TableCell crossingMinutes(const RiseSetRow& r, double hours) {
    return crosses(r) ? TableCell{tableNumber(hours * kMinutesPerHour)} : TableCell{};
}

inline TableCell upNow(const RiseSetRow& r) {
    if (!crosses(r)) return TableCell{r.day.kind == RiseSetKind::NeverSets};
    return r.day.upNow < 0 ? TableCell{} : TableCell{r.day.upNow == 1};
}

inline TableCell minutesUp(const RiseSetRow& r) {
    if (crosses(r)) return tableNumber(r.day.hoursUp * kMinutesPerHour);
    return tableNumber(r.day.kind == RiseSetKind::NeverSets ? 24 * kMinutesPerHour : 0);
}

inline TableCell event(const RiseSetRow& r) {
    if (crosses(r)) return "rises_and_sets";
    return r.day.kind == RiseSetKind::NeverSets ? "never_sets" : "never_rises";
}

}  // namespace table_cells

template <typename Row>
constexpr TableColumn<Row> kBodyColumn{"body",
                                       [](const Row& r) -> TableCell { return fullBodyName(r.body); }};

constexpr TableColumn<PositionRow> kPositionColumns[] = {
    kBodyColumn<PositionRow>,
    {"ra_hours", [](const PositionRow& r) -> TableCell { return tableNumber(r.raHours); }},
    {"dec_degrees", [](const PositionRow& r) -> TableCell { return tableNumber(r.decDegrees); }},
    {"altitude_degrees", [](const PositionRow& r) -> TableCell { return tableNumber(r.altitudeDegrees); }},
    {"azimuth_degrees", [](const PositionRow& r) -> TableCell { return tableNumber(r.azimuthDegrees); }},
};

constexpr TableColumn<DistanceRow> kDistanceColumns[] = {
    kBodyColumn<DistanceRow>,
    {"sun_distance_au", [](const DistanceRow& r) -> TableCell { return tableNumber(r.sunDistanceAu); }},
    {"earth_distance_au", [](const DistanceRow& r) -> TableCell { return tableNumber(r.earthDistanceAu); }},
};

constexpr TableColumn<RiseSetRow> kRiseSetColumns[] = {
    kBodyColumn<RiseSetRow>,
    {"phase_degrees", [](const RiseSetRow& r) -> TableCell { return tableNumber(r.phaseDegrees); }},
    {"magnitude", [](const RiseSetRow& r) -> TableCell { return tableNumber(r.magnitude); }},
    {"rise_local_minutes",
     [](const RiseSetRow& r) { return table_cells::crossingMinutes(r, r.day.localRiseHours); }},
    {"set_local_minutes",
     [](const RiseSetRow& r) { return table_cells::crossingMinutes(r, r.day.localSetHours); }},
    {"up_now", table_cells::upNow},
    {"time_up_minutes", table_cells::minutesUp},
    {"event", table_cells::event},
};

// The accurate model's further columns of the rise/set table.
constexpr TableColumn<RiseSetRow> kPhysicalColumns[] = {
    {"illuminated_fraction",
     [](const RiseSetRow& r) -> TableCell { return tableNumber(r.illuminatedFraction); }},
    {"diameter_arcsec", [](const RiseSetRow& r) -> TableCell { return tableNumber(r.diameterArcsec); }},
};
