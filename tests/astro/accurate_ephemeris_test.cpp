// The accurate ephemeris and the classic model against reference places and
// rise/set times (tests/astro/data, made by tools/ephemeris_reference): JPL
// DE405 through skyfield for 1960-2059, the Swiss Ephemeris through skyfield
// for 1800-2199, and astronomy-engine for the classic model.
#include "astro/accurate_ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_rise_set.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/delta_t.h"
#include "astro/gregorian_days.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

namespace {

using reference::separationDegrees;

struct BodyTolerance {
    int body;
    double de405Degrees;    // largest error of the accurate model against DE405, 1960..2059
    double swissDegrees;    // against the Swiss Ephemeris, 1800..2199
    double classicDegrees;  // largest error of the classic model against astronomy-engine, 1950..2050
};

// The model's own errors: the Moon's series (MOON98) up to about 9 seconds
// of arc, libnova's VSOP87 for Uranus and Neptune and its Pluto theory (near
// 2099) up to about 3.
constexpr BodyTolerance kTolerances[] = {
    {Sun, 0.0005, 0.0005, 0.055}, {Moon, 0.004, 0.004, 0.24},   {Mercury, 0.0005, 0.0005, 3.3},
    {Venus, 0.0005, 0.0005, 1.1}, {Mars, 0.0005, 0.0005, 2.7},  {Jupiter, 0.0005, 0.0005, 1.1},
    {Saturn, 0.001, 0.001, 1.35}, {Uranus, 0.001, 0.001, 1.45}, {Neptune, 0.0015, 0.0015, 1.6},
    {Pluto, 0.0005, 0.0015, 6.0},
};

// Largest angle (degrees) per body between the accurate model's topocentric
// places and a table's.
std::map<int, double> largestAccurateErrors(const std::string& file, size_t rows) {
    const std::vector<reference::Place> places = reference::readPlaces(file);
    EXPECT_EQ(places.size(), rows) << file;
    std::map<int, double> largest;
    for (const reference::Place& p : places) {
        const AccurateSky sky = accurateSky(
            p.dUt, GeoPlace{.latitudeDegrees = p.latitude, .longitudeWestDegrees = p.longitudeWest});
        const AccuratePlace place = accuratePlace(sky, p.body);
        const double error = separationDegrees(place.raHours, place.decDegrees, p.raHours, p.decDegrees);
        largest[p.body] = std::max(largest[p.body], error);
    }
    return largest;
}

TEST(AccurateEphemerisTest, PlacesAgreeWithDe405) {
    std::map<int, double> largest = largestAccurateErrors(reference::kDe405Places, 1500);
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.de405Degrees) << fullBodyName(t.body);
}

TEST(AccurateEphemerisTest, PlacesHoldFrom1800To2200) {
    std::map<int, double> largest = largestAccurateErrors(reference::kSwissPlaces, 1500);
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.swissDegrees) << fullBodyName(t.body);
}

// The classic model is kept as it is: this catches a change that makes it worse.
TEST(AccurateEphemerisTest, ClassicModelStaysWithinItsKnownErrors) {
    std::map<int, double> largest;
    for (const reference::Place& p : reference::readPlaces(reference::kAstronomyEnginePlaces)) {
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
        const AccurateSky sky =
            accurateSky(d, GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21});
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

TEST(AccurateRiseSetTest, TimesAgreeWithTheReferencesWithinAMinute) {
    for (const std::string& file : {reference::kDe405RiseSets, reference::kSwissRiseSets}) {
        int compared = 0;
        for (const reference::RiseSet& r : reference::readRiseSets(file)) {
            const RiseSetEvents found = findAccurateRiseSet(
                r.body, r.startUt, 1.0,
                GeoPlace{.latitudeDegrees = r.latitude, .longitudeWestDegrees = r.longitudeWest});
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
        EXPECT_GT(compared, 1000) << file;
    }
}

TEST(AccurateRiseSetTest, StandardAltitudes) {
    EXPECT_NEAR(standardAltitudeDegrees(Sun, 1.0), -50.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Mars, 1.0), -34.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Moon, 384400.0 / 149597870.7), -(34.0 + 15.54) / 60.0, 0.01);
}

// The instant of a row's transit as Gregorian days, from the local date, its
// zone offset, the day mark and the local hours.
double transitGregorianDays(const DailyRiseSet& r, int month, int day, int year, int zone) {
    return gregorianDays(dayNumber(month, day, year, 0, 0, 0)) +
           zoneHoursWestOnDate(zone, month, day, year) / 24.0 + r.transitDayOffset +
           r.localTransitHours / 24.0;
}

// Local apparent hour angle (hours, -12..12) by the full accurate ephemeris,
// without the rise/set search's interpolation.
double fullHourAngleHours(int body, double daysUt, double latitude, double longitudeWest) {
    const AccurateSky sky = accurateSkyOfGregorianDays(
        daysUt, GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = longitudeWest});
    const AccuratePlace place = accuratePlace(sky, body);
    return std::remainder(sky.apparentSiderealHours - longitudeWest / 15.0 - place.raHours, 24.0);
}

// The Sun's transit is local apparent noon: 12:00 mean time at the zone's
// meridian, less the place's longitude from it, less the published equation
// of time of the date (good to some 15 seconds from year to year).
TEST(AccurateRiseSetTest, SunTransitIsLocalApparentNoon) {
    struct Case {
        const char* label;
        int month, day, year, zone;
        double latitude, longitudeWest;
        double equationOfTimeMinutes;
    };
    const Case cases[] = {
        {"Greenwich, early November (largest positive equation)", 11, 3, 2026, 0, 51.48, 0.0, 16.43},
        {"Greenwich, mid-February (largest negative equation)", 2, 11, 2026, 0, 51.48, 0.0, -14.23},
        {"Minneapolis, January, west of its zone meridian", 1, 12, 2026, 6, 44.98, 93.27, -8.3},
        {"Sydney, January, east of its zone meridian", 1, 12, 2026, -10, -33.87, -151.21, -8.3},
    };
    for (const Case& c : cases) {
        const DailyRiseSet r = accurateDailyRiseSet(
            Sun,
            {static_cast<int16_t>(c.month), static_cast<int16_t>(c.day), static_cast<int16_t>(c.year), 12, 0,
             0},
            c.zone, GeoPlace{.latitudeDegrees = c.latitude, .longitudeWestDegrees = c.longitudeWest});
        ASSERT_TRUE(r.hasTransit) << c.label;
        EXPECT_EQ(r.transitDayOffset, 0) << c.label;
        const double noonHours =
            12.0 + (c.longitudeWest - 15.0 * zoneHoursWestOnDate(c.zone, c.month, c.day, c.year)) / 15.0 -
            c.equationOfTimeMinutes / 60.0;
        EXPECT_NEAR(r.localTransitHours, noonHours, 1.0 / 60.0) << c.label;
        const double ut = transitGregorianDays(r, c.month, c.day, c.year, c.zone);
        EXPECT_NEAR(fullHourAngleHours(Sun, ut, c.latitude, c.longitudeWest), 0.0, 2.0 / 3600.0) << c.label;
    }
}

// The Moon comes back to the meridian some fifty minutes later each day: over
// a month every date has its transit, on the date itself but for about one
// date, which gives the next date's, and each is at hour angle 0 by the full
// ephemeris, under the horizon as well as above it (the south of the world).
TEST(AccurateRiseSetTest, MoonTransitMarksTheDateItSkips) {
    for (const double latitude : {51.48, -75.0}) {
        int skipped = 0;
        for (int day = 1; day <= 31; ++day) {
            const DailyRiseSet r =
                accurateDailyRiseSet(Moon, {1, static_cast<int16_t>(day), 2026, 12, 0, 0}, 0,
                                     GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = 0.0});
            ASSERT_TRUE(r.hasTransit) << day;
            ASSERT_GE(r.localTransitHours, 0.0);
            ASSERT_LT(r.localTransitHours, 24.0);
            skipped += r.transitDayOffset;
            const double ut = transitGregorianDays(r, 1, day, 2026, 0);
            EXPECT_NEAR(fullHourAngleHours(Moon, ut, latitude, 0.0), 0.0, 20.0 / 3600.0) << day;
        }
        EXPECT_EQ(skipped, 1) << latitude;
    }
}
}  // namespace
