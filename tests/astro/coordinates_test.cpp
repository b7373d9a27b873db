/*
 * Checks the coordinate transforms at places where the answer is known by geometry, such as the
 * solstices, the poles, the meridian and the zenith, and by undoing a transform and comparing.
 * Sidereal time links the tests: an object whose right ascension equals the local sidereal time is
 * on the meridian, which fixes its altitude and azimuth without a reference table. Right ascension
 * is in hours and other angles in degrees, with longitude positive to the west.
 */
#include "astro/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CoordinatesTest, ReduceRangeKeepsThePeriodItself) {
    // The result lies in 0 to the period with both ends included, so 360 is not turned into 0. For
    // -3600005, ten thousand turns leave -5, which becomes 355. NaN must come out as 0.
    struct {
        const char* label;
        double value, period, expected;
    } cases[] = {
        {"negative", -30, 360, 330},
        {"above one turn", 725, 360, 5},
        {"period stays", 360, 360, 360},
        {"hours period stays", 24, 24, 24},
        {"zero", 0, 360, 0},
        {"far negative", -3600005, 360, 355},
        {"not finite", NAN, 360, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(reduceRange(c.value, c.period), c.expected, 1e-9) << c.label;
}

TEST(CoordinatesTest, PolarAndRectangular) {
    double angle, radius, x, y;
    // Straight down is 270 degrees, but the angle comes back as 90, since opposite directions
    // share one value. The 120 degrees further down lie in the upper half and return unchanged.
    rectToPolar(0, -1, angle, radius);
    EXPECT_NEAR(angle, 90, 1e-12) << "half-turn only: the caller makes it 270";
    EXPECT_DOUBLE_EQ(radius, 1);
    rectToPolar(0, 0, angle, radius);
    EXPECT_EQ(angle, 0) << "the origin gives no NaN";
    polarToRect(120, 2, x, y);
    rectToPolar(x, y, angle, radius);
    EXPECT_NEAR(angle, 120, 1e-12);
    EXPECT_NEAR(radius, 2, 1e-12);
}

TEST(CoordinatesTest, EclipticToEquatorial) {
    // At the solstices the declination is the tilt of the ecliptic, 23.441884 degrees, and the
    // ecliptic's pole stands at 90 less that tilt. Longitude becomes hours at 15 degrees each, so
    // 270 gives 18.
    struct {
        const char* label;
        double lambda, beta, ra, dec;
    } cases[] = {
        {"vernal point", 0, 0, 0, 0},
        {"summer solstice", 90, 0, 6, 23.441884},
        {"winter solstice", 270, 0, 18, -23.441884},
        {"autumn point", 180, 0, 12, 0},
        {"ecliptic pole", 0, 90, 18, 66.558116},
    };
    for (const auto& c : cases) {
        double ra, dec;
        eclipticToEquatorial(c.lambda, c.beta, ra, dec);
        EXPECT_NEAR(ra, c.ra, 1e-6) << c.label;
        EXPECT_NEAR(dec, c.dec, 1e-6) << c.label;
    }
}

TEST(CoordinatesTest, SiderealTime) {
    // At day 0 the formula gives -17.3866, which wraps by 24 to 6.6134.
    EXPECT_NEAR(greenwichSiderealTime(0, 0), 6.6134, 1e-12);
    // The day number includes the fraction of the day, so noon appears as both 12 and the .5. The
    // sum is about 234.75 and already positive, so fmod alone brings it into range, near 18.75.
    EXPECT_NEAR(greenwichSiderealTime(12, 3654.5), std::fmod(0.0657098 * 3654.5 - 17.3866 + 12, 24), 1e-9);
    for (double d : {-1e7, -36524.0, 0.0, 1e6}) {
        const double g = greenwichSiderealTime(5.5, d);
        EXPECT_GE(g, 0) << d;
        EXPECT_LE(g, 24) << d;
    }
    // Thirty degrees are two hours: 1 - 2 = -1, which wraps to 23.
    EXPECT_NEAR(localSiderealTime(1.0, 30), 23.0, 1e-12) << "west longitude wraps below 0";
    EXPECT_NEAR(localSiderealTime(23.0, -30), 1.0, 1e-12);
    EXPECT_NEAR(localToGreenwichSidereal(23.0, 30), 1.0, 1e-12);
    // Universal time back from sidereal time on the same date.
    const double d0 = 3654.0, hours = 7.25;
    const double g = greenwichSiderealTime(hours, d0 + hours / 24);
    // In 7.25 hours sidereal time gains 0.0657098 * 7.25 / 24, about 0.0199 hours, on universal
    // time. The tolerance leaves room for that gain, as the way back is given the day number of
    // 0h.
    EXPECT_NEAR(siderealToUniversal(g, d0), hours, 0.02);
}

TEST(CoordinatesTest, HorizontalSpecialPlaces) {
    const GeoPlace place{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21};
    const double lat = place.latitudeDegrees, lon = place.longitudeWestDegrees, d = 3654.5, h = 12.0;
    // With this right ascension the object's hour angle is 0, so it is on the meridian and its
    // declination alone decides whether it stands south, north or overhead.
    const double lst = localSiderealTime(greenwichSiderealTime(h, d), lon);
    const HorizonPoint zenith =
        equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = lat}, place, d, h);
    EXPECT_NEAR(zenith.altitudeDegrees, 90, 1e-6) << "declination equal to latitude culminates in the zenith";
    EXPECT_TRUE(std::isfinite(zenith.azimuthDegrees));
    EXPECT_EQ(zenith.azimuthDegrees, 180) << "the zenith's azimuth is fixed at 180";

    const HorizonPoint south = equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = 0}, place, d, h);
    EXPECT_NEAR(south.altitudeDegrees, 90 - lat, 1e-9);
    EXPECT_NEAR(south.azimuthDegrees, 180, 1e-6) << "on the meridian south of the zenith";

    // Declination 70 is greater than the latitude 45.05, so the object crosses the meridian north
    // of the zenith.
    const HorizonPoint north =
        equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = 70}, place, d, h);
    EXPECT_NEAR(north.azimuthDegrees, 360, 1e-4) << "due north on the meridian is 360, not 0";

    // These two functions take the hour before the day number, while equatorialToHorizontal takes
    // the day number first.
    EXPECT_NEAR(hourAngle(lst, lon, h, d), 0, 1e-9);
    EXPECT_NEAR(rightAscensionFromHourAngle(0, lon, h, d), lst, 1e-9);
}

// Regression: at about one latitude in five the arcsine's argument for an
// object in the zenith came out one rounding unit below 1, the cosine of its
// altitude near 1e-8 instead of 0, and the azimuth anything (270 where 180
// is fixed). Every latitude's zenith, and nadir, gets 180.
TEST(CoordinatesTest, ZenithAzimuthWasArbitraryAtOneLatitudeInFive) {
    const double lon = 93.21, d = 3654.5, h = 12.0;
    const double lst = localSiderealTime(greenwichSiderealTime(h, d), lon);
    // The nadir is the point opposite the zenith: twelve hours away in right ascension and with
    // the declination's sign reversed.
    const double nadirRa = std::fmod(lst + 12.0, 24.0);
    int wrong = 0;
    // Counting whole tenths and dividing keeps rounding errors from adding up over the 1799
    // latitudes. The poles themselves are left out.
    for (int tenth = -899; tenth <= 899; ++tenth) {
        const GeoPlace place{.latitudeDegrees = tenth / 10.0, .longitudeWestDegrees = lon};
        const double lat = place.latitudeDegrees;
        const HorizonPoint zenith =
            equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = lat}, place, d, h);
        // The comparison is exact, because 180 is a fixed value here and not a computed one.
        // Counting gives one number at the end instead of a failure for each latitude.
        wrong += zenith.azimuthDegrees != 180.0;
        EXPECT_NEAR(zenith.altitudeDegrees, 90, 1e-5) << lat;
        const HorizonPoint nadir =
            equatorialToHorizontal(SkyPoint{.raHours = nadirRa, .decDegrees = -lat}, place, d, h);
        wrong += nadir.azimuthDegrees != 180.0;
    }
    EXPECT_EQ(wrong, 0);
    // One arc second from the zenith the azimuth is still computed.
    const GeoPlace place{.latitudeDegrees = 45.05, .longitudeWestDegrees = lon};
    const HorizonPoint south =
        equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = 45.05 - 1.0 / 3600}, place, d, h);
    EXPECT_NEAR(south.azimuthDegrees, 180, 1.0);  // the arccosine is coarse so near -1
    const HorizonPoint north =
        equatorialToHorizontal(SkyPoint{.raHours = lst, .decDegrees = 45.05 + 1.0 / 3600}, place, d, h);
    EXPECT_NEAR(north.azimuthDegrees, 360, 1.0);
}

TEST(CoordinatesTest, HorizontalToEquatorialUndoesTheForwardTransform) {
    const GeoPlace place{.latitudeDegrees = -33.87, .longitudeWestDegrees = -151.21};
    const double d = 4000.25, h = 6.0;
    for (double ra = 0.5; ra < 24; ra += 2.75) {
        for (double dec = -80; dec <= 80; dec += 20) {
            const HorizonPoint seen =
                equatorialToHorizontal(SkyPoint{.raHours = ra, .decDegrees = dec}, place, d, h);
            // Directions at or below the horizon are not sent back.
            if (seen.altitudeDegrees <= 0) continue;
            const SkyPoint back = horizontalToEquatorial(seen, place, d, h);
            EXPECT_NEAR(back.decDegrees, dec, 1e-7) << ra << " " << dec;
            // The remainder puts the difference in -12 to 12 hours, so 23.9999 and 0 count as
            // close.
            EXPECT_NEAR(std::remainder(back.raHours - ra, 24), 0, 1e-7) << ra << " " << dec;
        }
    }
    const SkyPoint pole =
        horizontalToEquatorial(HorizonPoint{.altitudeDegrees = 45.05, .azimuthDegrees = 0},
                               GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21}, 0, 0);
    // The celestial pole stands due north at an altitude equal to the latitude. Right ascension
    // has no meaning there, so it need only be finite.
    EXPECT_NEAR(pole.decDegrees, 90, 1e-6) << "pointing at the pole";
    EXPECT_TRUE(std::isfinite(pole.raHours));
}

}  // namespace
