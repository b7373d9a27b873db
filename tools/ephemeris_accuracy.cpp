// Measures both models against the reference tables of tests/astro/data and
// prints the README's accuracy table: per body, the median and the largest
// error of the place (degrees) and of the rise and set times (minutes).
// The classic model is measured from 1950 to 2050, geocentric, as its fixed
// equator of 1980 is meant for; the accurate one from 1900 to 2100, topocentric.
//
//   ./build/tools/ephemeris_accuracy
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "astro/coordinates.h"
#include "astro/rise_set.h"
#include "astro/solar_system.h"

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

void measurePlaces(Errors& classic, Errors& accurate) {
    for (const reference::Place& p : reference::readPlaces()) {
        const AccuratePlace place = accuratePlace(accurateSky(p.dUt, p.latitude, p.longitudeWest), p.body);
        accurate[p.body].push_back(
            reference::separationDegrees(place.raHours, place.decDegrees, p.raHours, p.decDegrees));
        if (p.year < 1950 || p.year >= 2050) continue;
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
    for (const reference::RiseSet& r : reference::readRiseSets()) {
        const RiseSetEvents e = findAccurateRiseSet(r.body, r.startUt, 1.0, r.latitude, r.longitudeWest);
        addMinutes(accurate[r.body], e.hasRise, e.riseUt, r.hasRise, r.riseUt);
        addMinutes(accurate[r.body], e.hasSet, e.setUt, r.hasSet, r.setUt);
        if (r.year < 1950 || r.year >= 2050) continue;
        // The classic model's geometric rise and set for the position at the date's 0h.
        const DayNumber day0 = std::floor(r.startUt - r.zone / 24.0 + 1e-9) + 0.0;
        double lambda, beta, phase, ra, dec, riseHours, setHours;
        bodyEclipticPosition(r.body, day0, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        riseSet(ra, dec, r.latitude, r.longitudeWest, day0 + 1, riseHours, setHours);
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
    return 0;
}
