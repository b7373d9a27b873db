// The accurate model where the user looks: horizon places, the true
// calendar and rise/set at high latitudes, against reference tables
// (tests/astro/data, made by tools/ephemeris_reference): JPL DE405 through
// skyfield for 1960-2059 (de405_horizon_places.txt, polar_riseset.txt) and
// the Swiss Ephemeris files through skyfield for 1800-2199
// (swiss_horizon_places.txt); and the classic frame kept as it was.
#include "astro/sky_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/gregorian_days.h"
#include "core/body_id.h"

namespace {

struct HorizonPlace {
    std::string label;
    DayNumber d = 0;
    double greenwichHours = 0;
    double latitude = 0, longitudeWest = 0;
    int body = 0;
    double altitude = 0, azimuth = 0;
};

std::vector<HorizonPlace> readHorizonPlaces(const std::string& file) {
    std::vector<HorizonPlace> places;
    for (const std::string& line : reference::dataLines(file)) {
        std::istringstream fields(line);
        std::string moment, bodyName;
        HorizonPlace p;
        double longitudeEast;
        int year;
        fields >> moment >> p.latitude >> longitudeEast >> bodyName >> p.altitude >> p.azimuth;
        p.label = line;
        p.d = reference::dayNumberOfIso(moment, year);
        p.greenwichHours = (p.d - std::floor(p.d)) * 24.0;
        p.longitudeWest = -longitudeEast;
        p.body = reference::bodyFromName(bodyName);
        places.push_back(p);
    }
    return places;
}

// The accurate model's altitude and azimuth (degrees) of a body.
HorizonPoint accurateHorizonPlace(int body, DayNumber d, double greenwichHours, const GeoPlace& observer) {
    const AccuratePlace place = accuratePlace(accurateSky(d, observer), body);
    return equatorialToHorizontalBy(EphemerisModel::Accurate,
                                    SkyPoint{.raHours = place.raHours, .decDegrees = place.decDegrees},
                                    observer, d, greenwichHours);
}

// Largest error (degrees) allowed: the model's own, 0.003 degrees (the
// Moon's 0.006).
double toleranceDegrees(const HorizonPlace& p) {
    return p.body == Moon ? 0.006 : 0.003;
}

void expectHorizonPlaces(const std::vector<HorizonPlace>& places) {
    ASSERT_EQ(places.size(), 960u);
    for (const HorizonPlace& p : places) {
        const HorizonPoint seen = accurateHorizonPlace(
            p.body, p.d, p.greenwichHours,
            GeoPlace{.latitudeDegrees = p.latitude, .longitudeWestDegrees = p.longitudeWest});
        const double altitude = seen.altitudeDegrees, azimuth = seen.azimuthDegrees;
        EXPECT_NEAR(altitude, p.altitude, toleranceDegrees(p)) << p.label;
        // An azimuth error moves the body by that error times cos(altitude).
        const double across = std::remainder(azimuth - p.azimuth, 360.0) * std::cos(p.altitude * M_PI / 180);
        EXPECT_NEAR(across, 0.0, toleranceDegrees(p)) << p.label;
    }
}

TEST(SkyFrameTest, AccurateHorizonPlacesAgreeWithDe405) {
    expectHorizonPlaces(readHorizonPlaces("de405_horizon_places.txt"));
}

// Over the model's whole span: the regression of Pluto drifting off before
// 1885 and after 2099 (libnova's theory alone, 0.5 degrees by 1805 and 2187).
TEST(SkyFrameTest, AccurateHorizonPlacesHoldFrom1800To2200) {
    expectHorizonPlaces(readHorizonPlaces("swiss_horizon_places.txt"));
}

// Regressions of the faults a user met: Jupiter in the zenith shown 0.33
// degrees below it (the classic sidereal time), and the Moon of 1900 a day
// off (the day count's leap year 1900). References: JPL DE405 through
// skyfield for Jupiter, astronomy-engine for the Moon of 1900 (before DE405's
// years).
TEST(SkyFrameTest, JupiterInTheZenithAndTheMoonOf1900StandWhereTheyWere) {
    struct Case {
        const char* label;
        int body;
        DateTime moment;
        double latitude, longitudeWest, altitude, azimuth;
    } cases[] = {
        {"Jupiter in the zenith", Jupiter, {3, 11, 2026, 3, 0, 0}, 22.94, 107.38, 89.996654, 145.25},
        {"Moon of 1900", Moon, {7, 1, 1900, 12, 0, 0}, 51.48, 0.0, 27.258742, 117.745812},
    };
    for (const Case& c : cases) {
        const DayNumber d = dayNumber(c.moment);
        const HorizonPoint seen = accurateHorizonPlace(
            c.body, d, decimalHours(c.moment.hour, 0, 0),
            GeoPlace{.latitudeDegrees = c.latitude, .longitudeWestDegrees = c.longitudeWest});
        const double altitude = seen.altitudeDegrees, azimuth = seen.azimuthDegrees;
        EXPECT_NEAR(altitude, c.altitude, 0.003) << c.label;
        if (c.altitude < 89.9) {
            EXPECT_NEAR(azimuth, c.azimuth, 0.01) << c.label;
        }
    }
}

TEST(SkyFrameTest, ClassicFrameIsTheClassicConversion) {
    for (const DayNumber d : {-28000.25, 3654.5, 16871.125}) {
        const double hours = (d - std::floor(d)) * 24;
        const GeoPlace place{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21};
        const SkyPoint star{.raHours = 7.1, .decDegrees = 22.9};
        const HorizontalFrame a = skyFrame(EphemerisModel::Classic, place, d, hours);
        const HorizontalFrame b = horizontalFrame(place, d, hours);
        EXPECT_EQ(a.localSiderealHours, b.localSiderealHours);
        EXPECT_EQ(a.sinSidereal, b.sinSidereal);
        const HorizonPoint byModel = equatorialToHorizontalBy(EphemerisModel::Classic, star, place, d, hours);
        const HorizonPoint classic = equatorialToHorizontal(star, place, d, hours);
        EXPECT_EQ(byModel.altitudeDegrees, classic.altitudeDegrees);
        EXPECT_EQ(byModel.azimuthDegrees, classic.azimuthDegrees);
        // The accurate inverse gives back the place it was given.
        const HorizonPoint seen = equatorialToHorizontalBy(EphemerisModel::Accurate, star, place, d, hours);
        const SkyPoint back = horizontalToEquatorialBy(EphemerisModel::Accurate, seen, place, d, hours);
        EXPECT_NEAR(back.raHours, 7.1, 1e-9);
        EXPECT_NEAR(back.decDegrees, 22.9, 1e-9);
    }
}

TEST(GregorianDaysTest, TheDayCountIsReadByTheTrueCalendar) {
    struct Case {
        const char* label;
        DateTime moment;
        double julianDate;  // of the moment by the Gregorian calendar
    } cases[] = {
        {"1900 March 1, after the common February", {3, 1, 1900, 0, 0, 0}, 2415079.5},
        {"1900 July 1 noon", {7, 1, 1900, 12, 0, 0}, 2415202.0},
        {"1900 December 31", {12, 31, 1900, 0, 0, 0}, 2415384.5},
        {"1901 January 1", {1, 1, 1901, 0, 0, 0}, 2415385.5},
        {"2000 February 29", {2, 29, 2000, 6, 0, 0}, 2451603.75},
        {"2101 January 1", {1, 1, 2101, 0, 0, 0}, 2488434.5},
        {"1800 July 1", {7, 1, 1800, 0, 0, 0}, 2378677.5},
        {"8000 December 21", {12, 21, 8000, 0, 0, 0}, 4643354.5},
    };
    for (const Case& c : cases) {
        const DayNumber d = dayNumber(c.moment);
        EXPECT_DOUBLE_EQ(kDayNumberEpochJulian + gregorianDays(d), c.julianDate) << c.label;
        EXPECT_DOUBLE_EQ(dayNumberOfGregorianDays(gregorianDays(d)), d) << c.label;
        EXPECT_EQ(yearOfDayNumber(d), c.moment.year) << c.label;
    }
    for (double d = -28000; d < 43000; d += 997.25) EXPECT_EQ(gregorianDays(d), d) << d;
}

TEST(GregorianDaysTest, TheAccurateModelHoldsInItsStatedYears) {
    EXPECT_FALSE(accurateModelHolds(kFirstAccurateYear - 1));
    EXPECT_TRUE(accurateModelHolds(kFirstAccurateYear));
    EXPECT_TRUE(accurateModelHolds(2026));
    EXPECT_TRUE(accurateModelHolds(kLastAccurateYear));
    EXPECT_FALSE(accurateModelHolds(kLastAccurateYear + 1));
}

// At 60 to 80 degrees of latitude a body can set and rise again minutes
// later, or graze the horizon; every such pair is found (the last line of
// the table is Jupiter's four-minute dip at Tromso in July 2026).
TEST(AccurateRiseSetTest, HighLatitudesMissNoRiseOrSet) {
    int compared = 0;
    for (const std::string& line : reference::dataLines("polar_riseset.txt")) {
        std::istringstream fields(line);
        std::string start, bodyName, rise, set;
        double latitude, longitudeEast;
        int year;
        fields >> start >> latitude >> longitudeEast >> bodyName >> rise >> set;
        const int body = reference::bodyFromName(bodyName);
        const RiseSetEvents found = findAccurateRiseSet(
            body, reference::dayNumberOfIso(start, year), 1.0,
            GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast});
        ASSERT_EQ(found.hasRise, rise != "-") << line;
        ASSERT_EQ(found.hasSet, set != "-") << line;
        if (found.hasRise) {
            EXPECT_NEAR(found.riseUt, reference::dayNumberOfIso(rise, year), 1.0 / 1440) << line;
        }
        if (found.hasSet) {
            EXPECT_NEAR(found.setUt, reference::dayNumberOfIso(set, year), 1.0 / 1440) << line;
        }
        compared += found.hasRise + found.hasSet;
    }
    EXPECT_GT(compared, 350);
}

}  // namespace
