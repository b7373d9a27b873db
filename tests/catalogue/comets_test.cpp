// Comet positions and the two anomaly solvers.
#include "astro/comets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "catalogue/catalogue_files.h"
#include "test_catalogue.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A periodic comet's elements in the order of a table row.
struct PeriodicElements {
    double t, perihelionLon, node, period, axis, e, inclination;
};

CometRecord periodic(const PeriodicElements& elements) {
    CometRecord c;
    c.kind = kKindPeriodicComet;
    c.perihelionDate = elements.t;
    c.perihelionLongitude = elements.perihelionLon;
    c.nodeLongitude = elements.node;
    c.period = elements.period;
    c.semiMajorAxis = elements.axis;
    c.eccentricity = elements.e;
    c.inclination = elements.inclination;
    return c;
}

CometRecord parabolic(double t, double q, double perihelionLon, double node, double inclination) {
    CometRecord c;
    c.kind = kKindParabolicComet;
    c.perihelionDate = t;
    c.perihelionDistance = q;
    c.perihelionLongitude = perihelionLon;
    c.nodeLongitude = node;
    c.inclination = inclination;
    return c;
}

TEST(CometSolverTest, KnownRoots) {
    const struct {
        const char* label;
        double w, s;
    } barker[] = {{"W -3", -3.0, -0.81773}, {"W 4", 4.0, 1.0}, {"W 0", 0.0, 0.0}, {"W 14", 14.0, 2.0}};
    for (const auto& c : barker) EXPECT_NEAR(solveBarker(c.w), c.s, 1e-5) << c.label;

    const struct {
        const char* label;
        double e, m, anomaly;
    } kepler[] = {
        {"circle", 0.0, 1.234, 1.234}, {"e 0.9 at pi", 0.9, kPi, kPi}, {"e 0.5 at 0", 0.5, 0.0, 0.0}};
    for (const auto& c : kepler) EXPECT_NEAR(solveKepler(c.e, c.m), c.anomaly, 1e-12) << c.label;
}

TEST(CometSolverTest, RootsSatisfyTheirEquations) {
    for (double e : {0.1, 0.5, 0.9, 0.99, 0.99999}) {
        for (double m : {1e-7, 0.01, 0.5, 2.0, 3.14, 6.28}) {
            const double anomaly = solveKepler(e, m);
            EXPECT_NEAR(anomaly - e * std::sin(anomaly), m, 1e-9) << "e " << e << " M " << m;
        }
    }
}

// Regression: from its cold start Newton's iteration cycled without settling
// for about one mean anomaly in a thousand when e > 0.996 (the shipped
// comets below, each at a mean anomaly where it failed), and the comet
// jumped for that moment.
TEST(CometSolverTest, ColdStartFailedToConvergeForNearParabolicEllipses) {
    const struct {
        const char* label;
        double e, m;
    } cases[] = {
        {"Bennett", 0.996193, 0.0273208605},
        {"Lovejoy-2014Q2", 0.997635, 0.01297949},
        {"ATLAS-2019Y4", 0.999196, 0.00445006599},
        {"ATLAS-2019Y4 before perihelion", 0.999196, 2 * kPi - 0.00445006599},
        {"Mrkos", 0.999365, 0.00336307494},
        {"Hyakutake", 0.99989902, 0.000598473401},
        {"Ikeya-Seki", 0.999915, 0.00044453536},
    };
    for (const auto& c : cases) {
        const double anomaly = solveKepler(c.e, c.m);
        EXPECT_LE(std::fabs(anomaly - c.e * std::sin(anomaly) - c.m), 1e-10) << c.label;
        EXPECT_LE(std::fabs(anomaly - c.m), c.e) << c.label;
    }
}

// Regression: for a large W the residual of s^3 + 3s - W cannot reach 1e-10
// in double precision, and an iteration without a stop never returned.
TEST(CometSolverTest, BarkerReturnsWhereTheResidualCannotReachTheLimit) {
    for (double w : {-1e6, 1e3, 1e9, 1e14, 1e18}) {
        const double s = solveBarker(w);
        EXPECT_NEAR((s * s * s + 3.0 * s) / w, 1.0, 1e-12) << "W " << w;
    }
}

TEST(CometPositionTest, AtPerihelion) {
    // T = 1990.0 is 1 January 1990 0h, day number 3654.
    const DayNumber d = 3654.0;
    const CometRecord p = periodic({1990.0, 80.0, 30.0, 5.0, 2.9, 0.5, 0.0});
    EXPECT_DOUBLE_EQ(daysSincePerihelion(d, p), 0.0);
    const CometHeliocentric hp = cometHeliocentric(d, p);
    EXPECT_NEAR(hp.radiusAu, 2.9 * 0.5, 1e-12);
    EXPECT_NEAR(hp.longitudeDeg, 80.0, 1e-9);
    EXPECT_DOUBLE_EQ(hp.latitudeDeg, 0.0);
    EXPECT_DOUBLE_EQ(hp.heightAu, 0.0);
    EXPECT_DOUBLE_EQ(cometPosition(d, p).latitudeDeg, 0.0);

    const CometRecord q = parabolic(1990.0, 0.7, 300.0, 200.0, 10.0);
    const CometHeliocentric hq = cometHeliocentric(d, q);
    EXPECT_NEAR(std::hypot(hq.radiusAu, hq.heightAu), 0.7, 1e-12);
    EXPECT_GT(hq.latitudeDeg, 0.0);  // l - node = 100 degrees lies above the ecliptic
    EXPECT_GT(cometPosition(d, q).latitudeDeg, 0.0);
}

TEST(CometPositionTest, PerihelionDateCountsTheYearsLength) {
    const struct {
        const char* label;
        double t;
        DayNumber day;
    } cases[] = {{"1980.5 leap year", 1980.5, 1.0 + 183.0},
                 {"1986.5", 1986.5, 2193.0 + 182.5},
                 {"two-digit year 90.0", 90.0, 3654.0}};
    for (const auto& c : cases) {
        CometRecord comet = parabolic(c.t, 1.0, 0, 0, 0);
        EXPECT_NEAR(daysSincePerihelion(c.day, comet), 0.0, 1e-9) << c.label;
    }
}

TEST(CometPositionTest, ShippedHalleyNearTheSunIn1986) {
    loadComets(testCatalogue(), std::string(CELOVINE_SOURCE_DIR) + "/data/cometfil");
    const CometRecord* halley = testCatalogue().comets;
    while (halley != nullptr && std::string(halley->name) != "1P/Halley") halley = halley->next;
    ASSERT_NE(halley, nullptr);
    const DayNumber perihelion = 2232.46;  // 1986 February 9.46
    EXPECT_NEAR(daysSincePerihelion(perihelion, *halley), 0.0, 0.01);
    const CometDistances atPerihelion = cometDistances(perihelion, *halley);
    const CometHeliocentric h = cometHeliocentric(perihelion, *halley);
    EXPECT_NEAR(std::hypot(h.radiusAu, h.heightAu), 0.587, 0.002);
    EXPECT_GT(atPerihelion.earthAu, 1.0);  // on the far side of the Sun
    const double magnitude = cometMagnitude(perihelion, *halley);
    EXPECT_TRUE(std::isfinite(magnitude));
    // A year later it is far out again.
    EXPECT_GT(cometDistances(perihelion + 365.0, *halley).sunAu, 4.0);
    clearCatalogue(testCatalogue());
}

TEST(CometPositionTest, ShippedCometsGiveFiniteResultsOverTheCenturies) {
    loadComets(testCatalogue(), std::string(CELOVINE_SOURCE_DIR) + "/data/cometfil");
    ASSERT_GT(testCatalogue().cometCount, 0);
    for (const CometRecord* c = testCatalogue().comets; c != nullptr; c = c->next) {
        for (DayNumber d = -30000.0; d <= 60000.0; d += 997.3) {
            const CometGeocentric g = cometPosition(d, *c);
            const double magnitude = cometMagnitude(d, *c);
            ASSERT_TRUE(g.longitudeDeg >= 0.0 && g.longitudeDeg < 540.0) << c->name << " D " << d;
            ASSERT_TRUE(std::fabs(g.latitudeDeg) <= 90.0) << c->name << " D " << d;
            ASSERT_TRUE(g.phaseAngleDeg >= 0.0 && g.phaseAngleDeg <= 360.0) << c->name << " D " << d;
            ASSERT_TRUE(std::isfinite(magnitude)) << c->name << " D " << d;
        }
    }
    clearCatalogue(testCatalogue());
}

TEST(CometPositionTest, ExtremeElementsStayFinite) {
    const CometRecord cases[] = {
        periodic({2000.0, 10, 20, 1e-9, 1e-9, 0.999999, 90}),
        periodic({-9999.0, 3599, -3599, 1e6, 1e4, 0.0, 180}),
        parabolic(9999.0, 1e-9, 0, 0, 90),
        parabolic(1990.0, 1.0, 90.0, 0.0, 90.0),                // over the Sun's pole: r' is 0
        periodic({1990.0, 98.0, 0.0, 1.00004, 1.0, 0.0, 0.0}),  // close to the Earth's own orbit
    };
    for (const CometRecord& c : cases) {
        for (DayNumber d : {-1e7, 0.0, 3654.0, 4000.0, 1e7}) {
            const CometGeocentric g = cometPosition(d, c);
            EXPECT_TRUE(std::isfinite(g.longitudeDeg) && std::isfinite(g.latitudeDeg)) << d;
            EXPECT_TRUE(std::isfinite(cometMagnitude(d, c))) << d;
        }
    }
}

// A perihelion distance of 1e-150 AU made every pass of a sky display a
// math error: the motion term overflowed and the solver went to NaN. Such a
// comet is refused at load like any other unusable one; the closest accepted
// perihelion stays finite at every date a display reaches.
TEST(CometPositionTest, TinyPerihelionDistanceGaveNoPosition) {
    const struct {
        const char* line;
        int32_t kept;
    } lines[] = {{"c 1990.0 1e-150 10 20 10 Tiny\n", 0},  {"c 1990.0 1e-70 10 20 10 Tiny\n", 0},
                 {"c 1990.0 1e-200 10 20 10 Tiny\n", 0},  {"c 1990.0 9e-7 10 20 10 BelowTheFloor\n", 0},
                 {"c 1990.0 1e-6 10 20 10 Closest\n", 1}, {"c -9999.0 1e-6 10 20 90 ClosestLongAgo\n", 1}};
    for (const auto& c : lines) {
        SCOPED_TRACE(c.line);
        std::FILE* file = fmemopen(const_cast<char*>(c.line), std::strlen(c.line), "r");
        ASSERT_NE(file, nullptr);
        CometRecord* first = nullptr;
        int32_t count = 0, skipped = 0;
        char unbound[kCometLineChars + 2];
        EXPECT_EQ(readCometFile(file, first, count, skipped, unbound), CometFileStatus::Complete);
        std::fclose(file);
        EXPECT_EQ(count, c.kept);
        EXPECT_EQ(skipped, 1 - c.kept);
        for (const CometRecord* k = first; k != nullptr; k = k->next) {
            for (DayNumber d : {-1e7, -3e6, 3654.0, 3654.5, 1e7}) {
                const CometGeocentric g = cometPosition(d, *k);
                EXPECT_TRUE(std::isfinite(g.longitudeDeg) && std::fabs(g.latitudeDeg) <= 90.0) << d;
                EXPECT_TRUE(std::isfinite(cometMagnitude(d, *k))) << d;
            }
        }
        freeCometList(first);
    }
}

TEST(CometSolverTest, HugeArgumentsKeepAFiniteRoot) {
    for (double w : {1e7, -1e7, 1e103, 1e200, -1e300}) {
        const double s = solveBarker(w);
        ASSERT_TRUE(std::isfinite(s)) << w;
        EXPECT_NEAR((s * s * s + 3.0 * s) / w, 1.0, 1e-12) << w;
    }
}

// The closed form that the positions use and Newton's iteration find the
// same root, from tiny to huge arguments of either sign.
TEST(CometSolverTest, BarkerClosedFormAgreesWithTheIteration) {
    for (double w :
         {0.0, 1e-12, -1e-8, 0.01, -0.5, 1.0, -3.0, 4.0, 14.0, -100.0, 1234.5, 1e6, -1e7, 1e12, -1e18}) {
        const double iterated = solveBarker(w);
        const double closed = solveBarkerClosedForm(w);
        EXPECT_NEAR(closed, iterated, 1e-9 * std::fmax(1.0, std::fabs(iterated))) << "W " << w;
    }
    EXPECT_NEAR(solveBarkerClosedForm(-3.0), -0.81773, 1e-5);
    EXPECT_DOUBLE_EQ(solveBarkerClosedForm(0.0), 0.0);
    for (double w : {1e200, -1e300}) EXPECT_NEAR(std::pow(solveBarkerClosedForm(w), 3) / w, 1.0, 1e-12) << w;
}

// A display's comets start Kepler's equation from the last pass's answer;
// over small steps, large jumps and steps back the places stay those of a
// cold start, to well under a pixel of any view.
TEST(CometPositionTest, PlacesFromThePreviousPassAgreeWithAColdStart) {
    const CometRecord comets[] = {
        periodic({1986.1, 170.0, 58.1, 76.0, 17.9, 0.967, 162.2}),  // Halley's elements
        periodic({1990.0, 80.0, 30.0, 5.0, 2.9, 0.5, 10.0}),
        parabolic(1990.0, 0.7, 300.0, 200.0, 10.0),
    };
    const double steps[] = {1.0 / 1440, 1.0 / 1440, 1.0, 1.0, 30.0, 365.25, 3650.0, -1.0, -7000.0, 0.5};
    for (const CometRecord& c : comets) {
        const CometOrbit orbit = cometOrbit(c);
        KeplerMemory memory;
        DayNumber d = 2200.0;  // a few weeks before Halley's perihelion of 1986
        for (int pass = 0; pass < 200; ++pass) {
            d += steps[pass % 10];
            const CometGeocentric warm = cometPosition(d, orbit, earthPlace(d), &memory);
            const CometGeocentric cold = cometPosition(d, c);
            ASSERT_NEAR(warm.longitudeDeg, cold.longitudeDeg, 1e-6) << "pass " << pass;
            ASSERT_NEAR(warm.latitudeDeg, cold.latitudeDeg, 1e-6) << "pass " << pass;
        }
    }
}

}  // namespace
