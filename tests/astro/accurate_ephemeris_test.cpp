// The accurate ephemeris and the classic model against reference places and
// rise/set times from an independent modern ephemeris (tests/astro/data, made
// by tools/ephemeris_reference from astronomy-engine).
#include "astro/accurate_ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_rise_set.h"
#include "astro/coordinates.h"
#include "astro/delta_t.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

namespace {

using reference::separationDegrees;

struct BodyTolerance {
    int body;
    double accurateDegrees;  // largest error of the accurate model, 1900..2100
    double classicDegrees;   // largest error of the classic model, 1950..2050
};

// For Saturn, Uranus and Neptune the tolerance is the reference's own
// accuracy: they differ from libnova's VSOP87 by up to about 20 seconds of
// arc at every epoch alike.
constexpr BodyTolerance kTolerances[] = {
    {Sun, 0.005, 0.055},    {Moon, 0.005, 0.24},   {Mercury, 0.005, 3.3},  {Venus, 0.005, 1.1},
    {Mars, 0.005, 2.7},     {Jupiter, 0.005, 1.1}, {Saturn, 0.0065, 1.35}, {Uranus, 0.0065, 1.45},
    {Neptune, 0.0065, 1.6}, {Pluto, 0.01, 6.0},
};

TEST(AccurateEphemerisTest, PlacesAgreeWithTheReference) {
    const std::vector<reference::Place> places = reference::readPlaces();
    ASSERT_EQ(places.size(), 1500u);
    std::map<int, double> largest;
    for (const reference::Place& p : places) {
        const AccurateSky sky = accurateSky(p.dUt, p.latitude, p.longitudeWest);
        const AccuratePlace place = accuratePlace(sky, p.body);
        const double error = separationDegrees(place.raHours, place.decDegrees, p.raHours, p.decDegrees);
        largest[p.body] = std::max(largest[p.body], error);
    }
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.accurateDegrees) << fullBodyName(t.body);
}

// The classic model is kept as it is: this catches a change that makes it worse.
TEST(AccurateEphemerisTest, ClassicModelStaysWithinItsKnownErrors) {
    std::map<int, double> largest;
    for (const reference::Place& p : reference::readPlaces()) {
        if (p.year < 1950 || p.year >= 2050) continue;
        double lambda, beta, phase, ra, dec;
        bodyEclipticPosition(p.body, p.dUt, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        largest[p.body] =
            std::max(largest[p.body], separationDegrees(ra, dec, p.geoRaHours, p.geoDecDegrees));
    }
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.classicDegrees) << fullBodyName(t.body);
}

// The symbol arguments keep the classic model's meaning and agree with it to
// within the classic model's own errors (the magnitudes are the physical
// data's, tested on their own).
TEST(AccurateEphemerisTest, SymbolArgumentsFollowTheClassicConventions) {
    for (DayNumber d : {3654.5, 9000.25, 16000.75}) {
        const AccurateSky sky = accurateSky(d, 45.05, 93.21);
        for (int body = Sun; body <= Moon; ++body) {
            if (body == Earth) continue;
            double lambda, beta, classicPhase;
            bodyEclipticPosition(body, d, lambda, beta, classicPhase);
            const AccuratePlace place = accuratePlace(sky, body);
            const double difference = std::remainder(place.phaseDegrees - classicPhase, 360.0);
            EXPECT_LT(std::fabs(difference), body == Moon ? 1.0 : 4.0) << fullBodyName(body) << " " << d;
        }
        EXPECT_EQ(accuratePlace(sky, Earth).raHours, 0);
    }
}

TEST(AccurateEphemerisTest, DeltaTKnownValues) {
    struct Case {
        const char* label;
        double julianUt;
        double seconds;
        double tolerance;
    } cases[] = {
        {"1900", 2415020.5, -2.7, 1.0},  {"1950", 2433282.5, 29.1, 1.0}, {"2000", 2451544.5, 63.8, 1.0},
        {"2020", 2458849.5, 69.4, 4.0},  // observed 69.4; the fitted trend runs a little higher
        {"2100", 2488069.5, 203.0, 5.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(deltaTSeconds(c.julianUt), c.seconds, c.tolerance) << c.label;
}

TEST(AccurateRiseSetTest, TimesAgreeWithTheReferenceWithinAMinute) {
    int compared = 0;
    for (const reference::RiseSet& r : reference::readRiseSets()) {
        const RiseSetEvents found = findAccurateRiseSet(r.body, r.startUt, 1.0, r.latitude, r.longitudeWest);
        ASSERT_EQ(found.hasRise, r.hasRise) << r.label;
        ASSERT_EQ(found.hasSet, r.hasSet) << r.label;
        if (r.hasRise) {
            EXPECT_NEAR(found.riseUt, r.riseUt, 1.0 / 1440.0) << r.label << " rise";
        }
        if (r.hasSet) {
            EXPECT_NEAR(found.setUt, r.setUt, 1.0 / 1440.0) << r.label << " set";
        }
        compared += r.hasRise + r.hasSet;
    }
    EXPECT_GT(compared, 1000);
}

TEST(AccurateRiseSetTest, StandardAltitudes) {
    EXPECT_NEAR(standardAltitudeDegrees(Sun, 1.0), -50.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Mars, 1.0), -34.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Moon, 384400.0 / 149597870.7), -(34.0 + 15.54) / 60.0, 0.01);
}

}  // namespace
