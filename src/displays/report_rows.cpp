/*
 * Computes the rows of the three reports from a request, keeping nothing between calls. Each
 * public function turns the request's Greenwich moment into a day number once, walks the bodies in
 * id order and passes the switched-on ones to the astronomy routines. Those take the request's
 * ephemeris model, so the columns of a report agree on one model and one moment.
 */
#include "displays/report_rows.h"

#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/sky_frame.h"

namespace {

constexpr double kSunPhaseDegrees = 180.0;  // the Sun is shown as full

GeoPlace observerOf(const ReportRequest& r) {
    return r.place;
}

// Drops the Earth even when it is switched on, because the observer stands on it. Only the value 1
// counts as switched on.
bool listed(const ReportRequest& r, int body) {
    return body != Earth && r.showBody[body] == 1;
}

// d and greenwichHours must come from the same moment: the first fixes the equatorial place, and
// both are needed to turn it into altitude and azimuth.
PositionRow positionRow(const ReportRequest& r, int body, DayNumber d, double greenwichHours) {
    const BodySkyPlace place = bodySkyPlace(r.ephemeris, body, d, observerOf(r));
    PositionRow row{body, place.raHours, place.decDegrees};
    const HorizonPoint h =
        equatorialToHorizontalBy(r.ephemeris, SkyPoint{.raHours = row.raHours, .decDegrees = row.decDegrees},
                                 observerOf(r), d, greenwichHours);
    row.altitudeDegrees = h.altitudeDegrees;
    row.azimuthDegrees = h.azimuthDegrees;
    return row;
}

RiseSetRow riseSetRow(const ReportRequest& r, int body, DayNumber d) {
    const GeoPlace observer = observerOf(r);
    RiseSetRow row{body};
    // Takes the moment and the zone instead of d, because the row holds local civil hours.
    row.day = dailyRiseSetBy(r.ephemeris, body, r.moment, r.timeZone, observer);
    PhysicalData data;
    // When physical data exist they supply the phase and magnitude too. Otherwise physical stays
    // false and the fraction and diameter stay 0, so readers must test the flag before using those
    // two.
    if (bodyPhysicalDataBy(r.ephemeris, body, d, observer, data)) {
        row.physical = true;
        row.phaseDegrees = data.phaseAngleDegrees;
        row.magnitude = data.magnitude;
        row.illuminatedFraction = data.illuminatedFraction;
        row.diameterArcsec = data.diameterArcsec;
        return row;
    }
    row.phaseDegrees =
        body == Sun ? kSunPhaseDegrees : bodySkyPlace(r.ephemeris, body, d, observer).phaseDegrees;
    row.magnitude = bodyMagnitudeBy(r.ephemeris, body, d, observer);
    return row;
}

}  // namespace

std::vector<PositionRow> positionRows(const ReportRequest& r) {
    const DayNumber d = dayNumber(r.moment);
    const double greenwichHours = decimalHours(r.moment.hour, r.moment.minute, r.moment.second);
    std::vector<PositionRow> rows;
    for (int body = Sun; body <= Moon; ++body)
        if (listed(r, body)) rows.push_back(positionRow(r, body, d, greenwichHours));
    return rows;
}

std::vector<DistanceRow> distanceRows(const ReportRequest& r) {
    const DayNumber d = dayNumber(r.moment);
    std::vector<DistanceRow> rows;
    // Tests showBody directly instead of calling listed, since the Earth has a row here for its
    // distance from the Sun.
    for (int body = Sun; body <= Pluto; ++body) {
        if (r.showBody[body] != 1) continue;
        DistanceRow row{body};
        bodyDistancesBy(r.ephemeris, body, d, observerOf(r), row.sunDistanceAu, row.earthDistanceAu);
        rows.push_back(row);
    }
    return rows;
}

std::vector<RiseSetRow> riseSetRows(const ReportRequest& r) {
    const DayNumber d = dayNumber(r.moment);
    std::vector<RiseSetRow> rows;
    for (int body = Sun; body <= Moon; ++body)
        if (listed(r, body)) rows.push_back(riseSetRow(r, body, d));
    return rows;
}
