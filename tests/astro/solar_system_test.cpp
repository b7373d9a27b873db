/*
 * Tests the model of the Sun, Moon and planets at its epoch, on one well-known date and over long
 * spans of days. Exact figures are used where the model defines them; elsewhere the checks are
 * ranges, finite values or agreement between functions. Positions, distances and magnitudes take a
 * day number, in which 3654.5 is noon on 1 January 1990.
 */
#include "astro/solar_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"

namespace {

TEST(SolarSystemTest, SunAndEarthAtTheEpoch) {
    double lambda, beta, l, r;
    sunPosition(0, lambda, beta);
    EXPECT_NEAR(lambda, 278.7078, 5e-5);
    EXPECT_EQ(beta, 0);
    planetOrbitPosition(0, Earth, l, r);
    EXPECT_NEAR(l, 98.7078, 5e-5);
    // Seen from the Sun, the Earth lies opposite to where the Sun is seen from the Earth: 278.7078
    // - 180 = 98.7078.
    EXPECT_NEAR(l, lambda - 180, 1e-3);
    EXPECT_NEAR(r, 0.98332, 5e-6);
}

TEST(SolarSystemTest, OrbitLongitudesStayInOneTurn) {
    for (double d : {-30000.0, 0.0, 3654.5, 8000.0, 40000.0}) {
        for (int body = Mercury; body <= Pluto; ++body) {
            double l, r;
            planetOrbitPosition(d, body, l, r);
            EXPECT_GE(l, 0) << body << " " << d;
            EXPECT_LE(l, 360) << body << " " << d;
            EXPECT_GT(r, 0) << body << " " << d;
        }
    }
}

// 1990 January 1 at 12h (D = 3654.5), against the sky of that date: the Sun
// near 280.5, Jupiter in Gemini just after opposition, Saturn close to the
// Sun, Venus nine days before inferior conjunction. The model is good to a
// degree or two.
TEST(SolarSystemTest, PlacesOnNewYearsDay1990) {
    const DayNumber d = 3654.5;
    double lambda, beta, phase, height;
    sunPosition(d, lambda, beta);
    EXPECT_NEAR(std::fmod(lambda, 360), 280.5, 1.0);
    planetPosition(d, Jupiter, lambda, beta, phase, height);
    // The longitude may come back negative or beyond one turn. fmod keeps the sign of its
    // argument, so two turns are added first.
    EXPECT_NEAR(std::fmod(lambda + 720, 360), 96.5, 2.0);
    EXPECT_LT(std::fabs(beta), 1.31);
    planetPosition(d, Saturn, lambda, beta, phase, height);
    EXPECT_NEAR(std::fmod(lambda + 720, 360), 287.0, 3.0);
    planetPosition(d, Venus, lambda, beta, phase, height);
    EXPECT_NEAR(phase, 200, 25) << "near inferior conjunction";
    double moonLambda, moonBeta, elongation;
    moonPosition(d, moonLambda, moonBeta, elongation);
    // First quarter was on 1990 January 4: the Moon some 50 degrees east of the Sun.
    EXPECT_NEAR(elongation, 360 - 50, 15);
}

TEST(SolarSystemTest, EarthCacheGivesTheSameAnswerAsAFreshComputation) {
    double a[4], b[4], c[4];
    planetPosition(5000.25, Mars, a[0], a[1], a[2], a[3]);
    // The call for another day comes between two equal ones, so an Earth position kept from the
    // wrong day would make a and c differ. They must match to the last bit.
    planetPosition(1234.5, Mars, b[0], b[1], b[2], b[3]);
    planetPosition(5000.25, Mars, c[0], c[1], c[2], c[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], c[i]) << i;
    EXPECT_NE(a[0], b[0]);
}

TEST(SolarSystemTest, DistancesOfSunAndEarth) {
    double fromSun, fromEarth, l, r;
    planetOrbitPosition(3654.5, Earth, l, r);
    bodyDistances(Sun, 3654.5, fromSun, fromEarth);
    EXPECT_EQ(fromSun, 0);
    // The Sun's distance from the Earth must be the same radius that the Earth's own orbit gives.
    EXPECT_NEAR(fromEarth, r, 1e-12);
    bodyDistances(Earth, 3654.5, fromSun, fromEarth);
    EXPECT_EQ(fromSun, r);
    EXPECT_EQ(fromEarth, 0);
    bodyDistances(Moon, 3654.5, fromSun, fromEarth);
    EXPECT_EQ(fromSun, 0) << "the Moon has no distance in this model";
}

TEST(SolarSystemTest, MagnitudesStayInTheirBounds) {
    // The step isn't a whole number of lunar months, so the Moon is met at many different phases.
    for (double d = -20000; d <= 20000; d += 137.3) {
        EXPECT_EQ(bodyMagnitude(Sun, d), -26.74);
        // 999 marks the Earth as having no magnitude of its own.
        EXPECT_EQ(bodyMagnitude(Earth, d), 999);
        const double moon = bodyMagnitude(Moon, d);
        EXPECT_GE(moon, -12.73 - 1e-9) << d;
        EXPECT_LE(moon, 2.0 + 1e-9) << d;
        double lambda, beta, elongation;
        moonPosition(d, lambda, beta, elongation);
        EXPECT_GE(elongation, 0);
        EXPECT_LE(elongation, 360);
        // The Moon's latitude can't exceed the tilt of its orbit; the tiny extra allows for
        // rounding.
        EXPECT_LE(std::fabs(beta), 5.145396 + 1e-9);
        for (int body : {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto})
            EXPECT_TRUE(std::isfinite(bodyMagnitude(body, d))) << body << " " << d;
    }
    EXPECT_NEAR(bodyMagnitude(Jupiter, 3654.5), -2.7, 0.5);
}

// At inferior conjunction Venus's phase angle passes 180 and its lit fraction
// 0: the magnitude must stay finite there and be fainter than either side.
TEST(SolarSystemTest, UnlitPlanetAtPhaseAngle180) {
    auto phaseOf = [](DayNumber d) {
        double lambda, beta, phase, height;
        planetPosition(d, Venus, lambda, beta, phase, height);
        return phase;
    };
    double before = 3655, after = 3685;  // 1990 January
    // The halving below needs one end on each side of 180, so the test stops here if the dates
    // don't enclose the conjunction.
    ASSERT_GT(phaseOf(before), 180);
    ASSERT_LT(phaseOf(after), 180);
    // Each round keeps the phase above 180 at before and not above it at after. The 30 days shrink
    // to neighbouring doubles after some 46 halvings, and the remaining rounds change nothing that
    // matters.
    for (int i = 0; i < 200; ++i) {
        const double middle = (before + after) / 2;
        (phaseOf(middle) > 180 ? before : after) = middle;
    }
    const double atConjunction = bodyMagnitude(Venus, before);
    EXPECT_TRUE(std::isfinite(atConjunction));
    // A larger magnitude means a fainter body, so the conjunction must exceed the values five days
    // to either side.
    EXPECT_GT(atConjunction, bodyMagnitude(Venus, before - 5));
    EXPECT_GT(atConjunction, bodyMagnitude(Venus, before + 5));
    EXPECT_LT(atConjunction, 40);
}

}  // namespace
