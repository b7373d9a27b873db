#include "astro/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CoordinatesTest, ReduceRangeKeepsThePeriodItself) {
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
    EXPECT_NEAR(greenwichSiderealTime(0, 0), 6.6134, 1e-12);
    EXPECT_NEAR(greenwichSiderealTime(12, 3654.5), std::fmod(0.0657098 * 3654.5 - 17.3866 + 12, 24), 1e-9);
    for (double d : {-1e7, -36524.0, 0.0, 1e6}) {
        const double g = greenwichSiderealTime(5.5, d);
        EXPECT_GE(g, 0) << d;
        EXPECT_LE(g, 24) << d;
    }
    EXPECT_NEAR(localSiderealTime(1.0, 30), 23.0, 1e-12) << "west longitude wraps below 0";
    EXPECT_NEAR(localSiderealTime(23.0, -30), 1.0, 1e-12);
    EXPECT_NEAR(localToGreenwichSidereal(23.0, 30), 1.0, 1e-12);
    // Universal time back from sidereal time on the same date.
    const double d0 = 3654.0, hours = 7.25;
    const double g = greenwichSiderealTime(hours, d0 + hours / 24);
    EXPECT_NEAR(siderealToUniversal(g, d0), hours, 0.02);
}

TEST(CoordinatesTest, HorizontalSpecialPlaces) {
    const double lat = 45.05, lon = 93.21, d = 3654.5, h = 12.0;
    const double lst = localSiderealTime(greenwichSiderealTime(h, d), lon);
    double alt, az;
    equatorialToHorizontal(lst, lat, lat, lon, d, h, alt, az);
    EXPECT_NEAR(alt, 90, 1e-6) << "declination equal to latitude culminates in the zenith";
    EXPECT_TRUE(std::isfinite(az));
    EXPECT_EQ(az, 180) << "the zenith's azimuth is fixed at 180";

    equatorialToHorizontal(lst, 0, lat, lon, d, h, alt, az);
    EXPECT_NEAR(alt, 90 - lat, 1e-9);
    EXPECT_NEAR(az, 180, 1e-6) << "on the meridian south of the zenith";

    equatorialToHorizontal(lst, 70, lat, lon, d, h, alt, az);
    EXPECT_NEAR(az, 360, 1e-4) << "due north on the meridian is 360, not 0";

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
    const double nadirRa = std::fmod(lst + 12.0, 24.0);
    int wrong = 0;
    for (int tenth = -899; tenth <= 899; ++tenth) {
        const double lat = tenth / 10.0;
        double alt, az;
        equatorialToHorizontal(lst, lat, lat, lon, d, h, alt, az);
        wrong += az != 180.0;
        EXPECT_NEAR(alt, 90, 1e-5) << lat;
        equatorialToHorizontal(nadirRa, -lat, lat, lon, d, h, alt, az);
        wrong += az != 180.0;
    }
    EXPECT_EQ(wrong, 0);
    // One arc second from the zenith the azimuth is still computed.
    double alt, az;
    equatorialToHorizontal(lst, 45.05 - 1.0 / 3600, 45.05, lon, d, h, alt, az);
    EXPECT_NEAR(az, 180, 1.0);  // the arccosine is coarse so near -1
    equatorialToHorizontal(lst, 45.05 + 1.0 / 3600, 45.05, lon, d, h, alt, az);
    EXPECT_NEAR(az, 360, 1.0);
}

TEST(CoordinatesTest, HorizontalToEquatorialUndoesTheForwardTransform) {
    const double lat = -33.87, lon = -151.21, d = 4000.25, h = 6.0;
    for (double ra = 0.5; ra < 24; ra += 2.75) {
        for (double dec = -80; dec <= 80; dec += 20) {
            double alt, az, ra2, dec2;
            equatorialToHorizontal(ra, dec, lat, lon, d, h, alt, az);
            if (alt <= 0) continue;
            horizontalToEquatorial(alt, az, lat, lon, d, h, ra2, dec2);
            EXPECT_NEAR(dec2, dec, 1e-7) << ra << " " << dec;
            EXPECT_NEAR(std::remainder(ra2 - ra, 24), 0, 1e-7) << ra << " " << dec;
        }
    }
    double ra, dec;
    horizontalToEquatorial(45.05, 0, 45.05, 93.21, 0, 0, ra, dec);
    EXPECT_NEAR(dec, 90, 1e-6) << "pointing at the pole";
    EXPECT_TRUE(std::isfinite(ra));
}

}  // namespace
