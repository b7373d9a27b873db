// Measures both models against the reference tables of tests/astro/data and
// prints the README's accuracy table: per body, the median and the largest
// error of the place (degrees) and of the rise and set times (minutes).
// The accurate model is measured against JPL DE405 (1960-2059) topocentric,
// the classic one against astronomy-engine (1900-2100) geocentric (it has no
// parallax); then the accurate horizon places against DE405 and against the
// Swiss Ephemeris (1800-2199), the classic sidereal time against the apparent
// one, and the classic rise and set at 60 to 80 degrees of latitude.
//
//   ./build/tools/ephemeris_accuracy
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "astro/coordinates.h"
#include "astro/rise_set.h"
#include "astro/sky_frame.h"
#include "astro/solar_system.h"
#include "core/date_time.h"

namespace {

using Errors = std::map<int, std::vector<double>>;

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double largest(const std::vector<double>& v) {
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

// The accurate model against DE405 (1960-2059), the classic one against the
// wide span of astronomy-engine (1900-2100), whose errors are far below its.
void measurePlaces(Errors& classic, Errors& accurate) {
    for (const reference::Place& p : reference::readPlaces(reference::kDe405Places)) {
        const AccuratePlace place = accuratePlace(
            accurateSky(p.dUt,
                        GeoPlace{.latitudeDegrees = p.latitude, .longitudeWestDegrees = p.longitudeWest}),
            p.body);
        accurate[p.body].push_back(
            reference::separationDegrees(place.raHours, place.decDegrees, p.raHours, p.decDegrees));
    }
    for (const reference::Place& p : reference::readPlaces(reference::kAstronomyEnginePlaces)) {
        double lambda, beta, phase, ra, dec;
        bodyEclipticPosition(p.body, p.dUt, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        classic[p.body].push_back(reference::separationDegrees(ra, dec, p.geoRaHours, p.geoDecDegrees));
    }
}

// Minutes between a moment and the nearest of the reference's events of one kind.
void addMinutes(std::vector<double>& errors, bool found, DayNumber moment, bool hasReference,
                DayNumber reference) {
    if (found && hasReference) errors.push_back(std::fabs(moment - reference) * 1440.0);
}

void measureRiseSets(Errors& classic, Errors& accurate) {
    for (const reference::RiseSet& r : reference::readRiseSets(reference::kDe405RiseSets)) {
        const RiseSetEvents e = findAccurateRiseSet(
            r.body, r.startUt, 1.0,
            GeoPlace{.latitudeDegrees = r.latitude, .longitudeWestDegrees = r.longitudeWest});
        addMinutes(accurate[r.body], e.hasRise, e.riseUt, r.hasRise, r.riseUt);
        addMinutes(accurate[r.body], e.hasSet, e.setUt, r.hasSet, r.setUt);
    }
    for (const reference::RiseSet& r : reference::readRiseSets(reference::kAstronomyEngineRiseSets)) {
        if (r.year < 1950 || r.year >= 2050) continue;
        // The classic model's geometric rise and set for the position at the date's 0h.
        const DayNumber day0 = std::floor(r.startUt - r.zone / 24.0 + 1e-9) + 0.0;
        double lambda, beta, phase, ra, dec, riseHours, setHours;
        bodyEclipticPosition(r.body, day0, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        riseSet(SkyPoint{.raHours = ra, .decDegrees = dec},
                GeoPlace{.latitudeDegrees = r.latitude, .longitudeWestDegrees = r.longitudeWest}, day0 + 1,
                riseHours, setHours);
        if (riseHours <= kNeverRises || riseHours > 99) continue;
        const double allowance = r.body == Sun ? kSunAllowanceHours : 0.0;
        auto near = [&](double hours, DayNumber event) {
            const double moment = day0 + hours / 24.0;
            return moment + std::round(event - moment);  // the same event on the reference's day
        };
        addMinutes(classic[r.body], true, near(riseHours - allowance, r.riseUt), r.hasRise, r.riseUt);
        addMinutes(classic[r.body], true, near(setHours + allowance, r.setUt), r.hasSet, r.setUt);
    }
}

// The accurate model's altitude and azimuth errors (degrees; the azimuth's
// as a distance on the sky) against a horizon table of tests/astro/data.
void measureHorizon(const std::string& file, Errors& errors) {
    for (const std::string& line : reference::dataLines(file)) {
        std::istringstream fields(line);
        std::string moment, name;
        double latitude, longitudeEast, altitude, azimuth;
        int year;
        fields >> moment >> latitude >> longitudeEast >> name >> altitude >> azimuth;
        const DayNumber d = reference::dayNumberOfIso(moment, year);
        const int body = reference::bodyFromName(name);
        const GeoPlace observer{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast};
        const AccuratePlace place = accuratePlace(accurateSky(d, observer), body);
        const HorizonPoint seen = equatorialToHorizontalBy(
            EphemerisModel::Accurate, SkyPoint{.raHours = place.raHours, .decDegrees = place.decDegrees},
            observer, d, (d - std::floor(d)) * 24);
        const double across =
            std::remainder(seen.azimuthDegrees - azimuth, 360.0) * std::cos(altitude * M_PI / 180);
        errors[body].push_back(std::max(std::fabs(seen.altitudeDegrees - altitude), std::fabs(across)));
    }
}

// Classic minus apparent sidereal time (seconds of time) at noon every 37 days, 1901 to 2099 (in
// 1900 and from 2100 on the classic day count is a day off as well).
void measureSiderealTime() {
    std::vector<double> seconds;
    for (DayNumber d = dayNumber(1, 1, 1901, 12, 0, 0); d < dayNumber(1, 1, 2100, 0, 0, 0); d += 37)
        seconds.push_back(std::remainder(greenwichSiderealTime(12.0, d) - apparentSiderealHours(d), 24.0) *
                          3600);
    std::printf("\nClassic sidereal time ahead of the apparent one: median %.1f s, %.1f to %.1f s\n",
                median(seconds), *std::min_element(seconds.begin(), seconds.end()), largest(seconds));
}

// The classic report's rise and set (zone 0, so Greenwich hours) against the
// high-latitude table, where both have the event on the date.
void measurePolarClassic() {
    std::vector<double> minutes;
    for (const std::string& line : reference::dataLines("polar_riseset.txt")) {
        std::istringstream fields(line);
        std::string start, name, rise, set;
        double latitude, longitudeEast;
        int year;
        fields >> start >> latitude >> longitudeEast >> name >> rise >> set;
        const DayNumber d0 = reference::dayNumberOfIso(start, year);
        int month = 1, day = 1;
        std::sscanf(start.c_str(), "%d-%d-%d", &year, &month, &day);
        const DateTime noon{int16_t(month), int16_t(day), int16_t(year), 12, 0, 0};
        const DailyRiseSet c =
            dailyRiseSet(reference::bodyFromName(name), noon, 0,
                         GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast});
        if (c.kind != RiseSetKind::Crosses) continue;
        // The same event: the report's time within half a day of the reference's.
        auto add = [&](double hours, const std::string& event) {
            if (event == "-") return;
            const double apart = std::fabs(d0 + hours / 24 - reference::dayNumberOfIso(event, year)) * 1440;
            if (apart < 720) minutes.push_back(apart);
        };
        add(c.localRiseHours, rise);
        add(c.localSetHours, set);
    }
    std::printf("Classic rise and set at 60 to 80 degrees of latitude: median %.1f min, largest %.1f min\n",
                median(minutes), largest(minutes));
}

}  // namespace

int main() {
    Errors classicPlaces, accuratePlaces, classicTimes, accurateTimes;
    measurePlaces(classicPlaces, accuratePlaces);
    measureRiseSets(classicTimes, accurateTimes);
    std::printf(
        "| Body | Classic place, median / largest | Accurate place, median / largest |"
        " Classic rise/set, median / largest | Accurate rise/set, median / largest |\n");
    std::printf("|---|---|---|---|---|\n");
    for (int body : {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}) {
        std::printf("| %s | %.3f° / %.3f° | %.4f° / %.4f° | %.1f / %.1f min | %.2f / %.2f min |\n",
                    fullBodyName(body), median(classicPlaces[body]), largest(classicPlaces[body]),
                    median(accuratePlaces[body]), largest(accuratePlaces[body]), median(classicTimes[body]),
                    largest(classicTimes[body]), median(accurateTimes[body]), largest(accurateTimes[body]));
    }
    for (const char* file : {"de405_horizon_places.txt", "swiss_horizon_places.txt"}) {
        Errors horizon;
        measureHorizon(file, horizon);
        std::printf(
            "\nAccurate horizon places against %s (altitude, azimuth across the sky), median / largest:\n",
            file);
        for (int body : {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto})
            std::printf(" %s %.4f° / %.4f°", fullBodyName(body), median(horizon[body]),
                        largest(horizon[body]));
        std::printf("\n");
    }
    measureSiderealTime();
    measurePolarClassic();
    return 0;
}
