// Readers of the reference tables in tests/astro/data (made by
// make_reference.mjs from astronomy-engine and make_jpl_reference.py from
// JPL DE405 and the Swiss Ephemeris), shared by the accuracy test and the
// tool that measures both models for the README.
#pragma once

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "core/body_id.h"
#include "core/date_time.h"

namespace reference {

// Loads the two whitespace-separated text tables into vectors of rows, for comparison with
// computed places and times. Each reader skips empty lines and those starting with '#', converts
// ISO moments to day numbers, flips east longitudes to the west-positive sense and looks up the
// body by name. The build must define CELOVINE_SOURCE_DIR as a string, since the tables are opened
// by a path under it.
inline const std::string kDataDir = std::string(CELOVINE_SOURCE_DIR) + "/tests/astro/data/";

// The tables of places and of rise/set times: JPL DE405 through skyfield,
// 1960-2059; the Swiss Ephemeris through skyfield, 1800-2199; and
// astronomy-engine, 1900-2100, for the classic model.
inline const std::string kDe405Places = "de405_positions.txt";
inline const std::string kDe405RiseSets = "de405_riseset.txt";
inline const std::string kSwissPlaces = "swiss_positions.txt";
inline const std::string kSwissRiseSets = "swiss_riseset.txt";
inline const std::string kAstronomyEnginePlaces = "ephemeris_positions.txt";
inline const std::string kAstronomyEngineRiseSets = "ephemeris_riseset.txt";

struct Place {
    int year = 0;
    DayNumber dUt = 0;
    double latitude = 0, longitudeWest = 0;
    int body = 0;
    double raHours = 0, decDegrees = 0;        // topocentric
    double geoRaHours = 0, geoDecDegrees = 0;  // geocentric
};

struct RiseSet {
    std::string label;  // the table's line, for messages
    int year = 0;
    DayNumber startUt = 0;  // local standard midnight
    double latitude = 0, longitudeWest = 0;
    // Hours to add to local standard time to get UT: with 6, local midnight is 06:00 UT, a quarter
    // of a day later.
    int zone = 0;
    int body = 0;
    bool hasRise = false, hasSet = false;
    // Meaningful only when the matching flag is set; otherwise they stay 0, which is itself a
    // valid day number.
    DayNumber riseUt = 0, setUt = 0;
};

// The data lines of a reference table of tests/astro/data, its blank lines
// and "#" comments left out; none when the file cannot be read (the tests
// count what they compared, so a missing table fails there).
inline std::vector<std::string> dataLines(const std::string& file) {
    std::ifstream in(kDataDir + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

inline int bodyFromName(const std::string& name) {
    // Relies on the body ids running without gaps from Sun to Moon. An unknown name gives -1,
    // which the readers store in the row as it is.
    for (int body = Sun; body <= Moon; ++body)
        if (name == fullBodyName(body)) return body;
    return -1;
}

// The program's day count of an ISO moment "YYYY-MM-DDTHH:MM:SSZ", as it
// forms it from that date (the accurate model reads it by the true calendar).
inline DayNumber dayNumberOfIso(const std::string& iso, int& year) {
    int month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &year, &month, &day, &hour, &minute, &second);
    return dayNumber(month, day, year, hour, minute, second);
}

inline std::vector<Place> readPlaces(const std::string& file) {
    std::vector<Place> places;
    for (const std::string& line : dataLines(file)) {
        std::istringstream fields(line);
        std::string moment, placeName, bodyName;
        Place p;
        double longitudeEast;
        fields >> moment >> placeName >> p.latitude >> longitudeEast >> bodyName >> p.raHours >>
            p.decDegrees >> p.geoRaHours >> p.geoDecDegrees;
        p.dUt = dayNumberOfIso(moment, p.year);
        p.longitudeWest = -longitudeEast;
        p.body = bodyFromName(bodyName);
        places.push_back(p);
    }
    return places;
}

inline std::vector<RiseSet> readRiseSets(const std::string& file) {
    std::vector<RiseSet> rows;
    for (const std::string& line : dataLines(file)) {
        std::istringstream fields(line);
        std::string date, placeName, bodyName, riseIso, setIso;
        RiseSet r;
        double longitudeEast;
        fields >> date >> placeName >> r.latitude >> longitudeEast >> r.zone >> bodyName >> riseIso >> setIso;
        r.label = line;
        r.startUt = dayNumberOfIso(date + "T00:00:00Z", r.year) + r.zone / 24.0;
        r.longitudeWest = -longitudeEast;
        r.body = bodyFromName(bodyName);
        r.hasRise = riseIso != "-";
        r.hasSet = setIso != "-";
        int year;
        if (r.hasRise) r.riseUt = dayNumberOfIso(riseIso, year);
        if (r.hasSet) r.setUt = dayNumberOfIso(setIso, year);
        rows.push_back(r);
    }
    return rows;
}

// Angle between two places on the sphere, degrees.
inline double separationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    const double d2r = M_PI / 180.0;
    const double a1 = ra1Hours * 15 * d2r, a2 = ra2Hours * 15 * d2r, d1 = dec1Degrees * d2r,
                 d2 = dec2Degrees * d2r;
    // The cosine of the angle; y is its sine. Using atan2 on both keeps tiny angles accurate where
    // acos would not, as the cosine of 0.0001 degrees differs from 1 by only about 1.5e-12. Right
    // ascensions of 23.9 and 0.1 hours correctly count as 0.2 hours apart.
    const double x = std::cos(d1) * std::cos(d2) * std::cos(a1 - a2) + std::sin(d1) * std::sin(d2);
    const double y =
        std::hypot(std::cos(d2) * std::sin(a1 - a2),
                   std::cos(d1) * std::sin(d2) - std::sin(d1) * std::cos(d2) * std::cos(a1 - a2));
    return std::atan2(y, x) / d2r;
}

}  // namespace reference
