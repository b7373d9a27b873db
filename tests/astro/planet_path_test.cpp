// The planets' interpolated paths against the series they stand in for, and
// the rise/set rows made from them against those made from the series.
#include "astro/planet_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "core/body_id.h"

namespace {

constexpr int kPlanets[] = {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto};
constexpr double kJulian1900 = 2415020.5;
constexpr double kJulian2100 = 2488069.5;

double distanceAu(const double a[3], const double b[3]) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(PlanetPathTest, StaysWithinItsBoundOfTheSeries) {
    // 1900..2100 in steps that fall at every phase of every planet's grid,
    // perihelia and the nearest approaches among them.
    constexpr int kMoments = 300;
    for (int body : kPlanets) {
        double largest = 0;
        for (int k = 0; k < kMoments; ++k) {
            const double tt =
                kJulian1900 + (kJulian2100 - kJulian1900) * (k + 0.5 * std::sqrt(2.0)) / kMoments;
            double series[3], path[3];
            planetHeliocentric(body, tt, series);
            planetPathHeliocentric(body, tt, path);
            largest = std::fmax(largest, distanceAu(series, path));
        }
        EXPECT_LT(largest, planetPathErrorAu(body)) << fullBodyName(body);
        EXPECT_GT(largest, 0.0) << fullBodyName(body) << " took the series itself";
    }
}

TEST(PlanetPathTest, GridPointsAreTheSeriesValues) {
    for (int body : kPlanets) {
        const double tt = std::floor(2460000.0 / planetPathStepDays(body)) * planetPathStepDays(body);
        double series[3], path[3];
        planetHeliocentric(body, tt, series);
        planetPathHeliocentric(body, tt, path);
        EXPECT_EQ(distanceAu(series, path), 0.0) << fullBodyName(body);
    }
}

// The bodies without a path (the Sun, the Earth, the Moon) give no step.
TEST(PlanetPathTest, OnlyPlanetsHavePaths) {
    for (int body : {int(Sun), int(Earth), int(Moon), -1, 11})
        EXPECT_EQ(planetPathStepDays(body), 0.0) << body;
}

struct RowPlace {
    const char* label;
    double latitudeDegrees, longitudeDegrees;  // west positive
    int zone;
};

// A table of rows made both ways: the paths move the times by well under a
// second (their places differ from the series' by under 0.3 seconds of arc).
TEST(PlanetPathTest, RiseSetRowsAgreeWithTheSeries) {
    constexpr RowPlace kPlaces[] = {
        {"Minneapolis", 45.05, 93.21, 6}, {"Tromso", 69.65, -18.96, -1}, {"Sydney", -33.87, -151.21, -10}};
    constexpr double kSecondHours = 1.0 / 3600.0;
    for (const RowPlace& p : kPlaces) {
        for (int16_t month = 1; month <= 12; month += 3) {
            const DateTime noon{month, 11, 2026, 12, 0, 0};
            for (int body : kPlanets) {
                const DailyRiseSet byPaths =
                    accurateDailyRiseSet(body, noon, p.zone,
                                         GeoPlace{.latitudeDegrees = p.latitudeDegrees,
                                                  .longitudeWestDegrees = p.longitudeDegrees});
                const DailyRiseSet bySeries =
                    accurateDailyRiseSet(body, noon, p.zone,
                                         GeoPlace{.latitudeDegrees = p.latitudeDegrees,
                                                  .longitudeWestDegrees = p.longitudeDegrees},
                                         planetHeliocentric);
                const std::string label = std::string(p.label) + " " + fullBodyName(body);
                ASSERT_EQ(byPaths.kind, bySeries.kind) << label;
                EXPECT_NEAR(byPaths.localRiseHours, bySeries.localRiseHours, kSecondHours) << label;
                EXPECT_NEAR(byPaths.localSetHours, bySeries.localSetHours, kSecondHours) << label;
                EXPECT_NEAR(byPaths.localTransitHours, bySeries.localTransitHours, kSecondHours) << label;
            }
        }
    }
}

}  // namespace
