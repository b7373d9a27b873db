// The rows of the three reports, computed once for a moment and a place: the
// screen report, celovine-sky's text table and its CSV and JSON all format
// these records and compute nothing themselves. A new column is a field here,
// its value in the row's function in report_rows.cpp, and one line in each
// formatter.
#pragma once

#include <vector>

#include "astro/rise_set.h"
#include "displays/report_request.h"

// Where a body stands: equatorial and horizontal places.
struct PositionRow {
    int body = 0;  // BodyId
    double raHours = 0;
    double decDegrees = 0;
    double altitudeDegrees = 0;
    double azimuthDegrees = 0;  // from North through East
};

// How far a body is from the Sun and from the Earth.
struct DistanceRow {
    int body = 0;
    double sunDistanceAu = 0;
    double earthDistanceAu = 0;
};

// A body's phase, brightness and the day's rise and set.
struct RiseSetRow {
    int body = 0;
    double phaseDegrees = 0;  // classic: the symbol argument, 180 for the Sun; accurate: the phase angle
    double magnitude = 0;
    DailyRiseSet day{};              // local civil hours
    bool physical = false;           // the accurate model's physical data fill the two below
    double illuminatedFraction = 0;  // of the disc, 0..1
    double diameterArcsec = 0;       // apparent equatorial diameter
};

// One row for each switched-on body, in body order: the Sun to the Moon
// without the Earth for positions and rise and set, the Sun to Pluto for
// distances.
std::vector<PositionRow> positionRows(const ReportRequest& r);
std::vector<DistanceRow> distanceRows(const ReportRequest& r);
std::vector<RiseSetRow> riseSetRows(const ReportRequest& r);
