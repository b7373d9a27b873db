// A shown comet placed from its remembered place lands where a place
// computed afresh lands, in every view and at every pace of the clock; and
// the bound on a comet's drift holds for the shipped comets.
#include "sky/comet_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/accurate_comets.h"
#include "astro/accurate_memo.h"
#include "astro/calendar.h"
#include "astro/comet_drift.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "sky_test_screen.h"

namespace {

// The shipped comets, read once into a list of the test's own.
const CometRecord* shippedComets() {
    static CometRecord* const comets = [] {
        CometRecord* first = nullptr;
        int32_t count = 0, skipped = 0;
        char unbound[kCometLineChars + 2];
        std::FILE* file = std::fopen(CELOVINE_SOURCE_DIR "/data/cometfil", "r");
        if (file != nullptr) {
            readCometFile(file, first, count, skipped, unbound);
            std::fclose(file);
        }
        return first;
    }();
    return comets;
}

// The unit vector of an ecliptic place, in ecliptic axes.
struct Unit {
    double x, y, z;
};
Unit unitOf(const CometGeocentric& g) {
    const double l = g.longitudeDeg * kRadiansPerDegree, b = g.latitudeDeg * kRadiansPerDegree;
    return {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
}
double angleBetween(const Unit& a, const Unit& b) {
    return 2 * std::asin(std::fmin(1.0, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) / 2));
}

TEST(CometDriftTest, NoShippedCometTurnsFartherThanItsBound) {
    const double steps[] = {1.0 / 86400, 1.0 / 1440, 1.0 / 24, 1.0, 10.0};
    int checked = 0;
    for (const CometRecord* c = shippedComets(); c; c = c->next) {
        const CometOrbit orbit = cometOrbit(*c);
        const double speed = cometRelativeSpeedBoundAuPerDay(orbit);
        for (DayNumber d = -3650; d <= 18250; d += 37.1) {
            const CometGeocentric from = cometPosition(d, *c);
            for (double step : steps) {
                const CometGeocentric to = cometPosition(d + step, *c);
                const double bound = cometDriftBoundRad(speed, from.earthDistanceAu, step);
                const double turned = angleBetween(unitOf(from), unitOf(to));
                ASSERT_LE(turned, bound) << c->name << " D " << d << " step " << step;
                checked += std::isfinite(bound);
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(CometDriftTest, UnboundedOrbitsAndNearPassesAreNeverTrusted) {
    CometOrbit broken;
    broken.eccentricity = 1.2;  // no ellipse
    broken.periodDays = 1000;
    broken.anomalyFactor = std::sqrt((1 + 1.2) / (1 - 1.2));
    EXPECT_TRUE(std::isinf(cometRelativeSpeedBoundAuPerDay(broken)));
    // 0.05 AU a day for 10 days could bring a comet 0.6 AU away within 0.1 AU.
    EXPECT_TRUE(std::isinf(cometDriftBoundRad(0.05, 0.6, 10)));
    EXPECT_TRUE(std::isinf(cometDriftBoundRad(0.05, 0.6, -10)));
}

struct PaceCase {
    const char* label;
    int16_t view;
    double stepDays;
    int passes;
    SkyWindow window;
};

const PaceCase kPaces[] = {
    {"horizon, a second a pass", HorizonView, 1.0 / 86400, 3000, {}},
    {"horizon, an hour a pass", HorizonView, 1.0 / 24, 500, {}},
    {"horizon, a day back a pass", HorizonView, -1.0, 300, {}},
    {"zenith, a minute a pass", ZenithView, 1.0 / 1440, 2000, {}},
    {"zenith, ten days a pass", ZenithView, 10.0, 200, {}},
    {"full map, a minute a pass", SkyMapView, 1.0 / 1440, 2000, {23.99, 0, 180, -180}},
    {"map across 0h, a day a pass", SkyMapView, 1.0, 400, {2, 22, 60, -60}},
    {"narrow map, an hour a pass", SkyMapView, 1.0 / 24, 1000, {12, 10, 20, -20}},
};

// The place computed afresh as the pass first did it: Kepler's equation
// started from the last pass's answer, the classic place through
// placeEcliptic, the accurate one through placeEquatorial.
ScreenPoint freshPoint(const ViewFrame& f, EphemerisModel model, DayNumber d, const ShownComet& c,
                       KeplerMemory& memory) {
    if (model == EphemerisModel::Accurate) {
        const AccuratePlace place = accurateCometPlace(
            memoSky(d, GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21}), c.orbit, &memory);
        return placeEquatorial(f, place.raHours, place.decDegrees);
    }
    const CometGeocentric g = cometPosition(d, c.orbit, earthPlace(d), &memory);
    return placeEcliptic(f, g.longitudeDeg, g.latitudeDeg);
}

// The reference is the pass as it was: every comet computed afresh each pass.
void expectRememberedPlacesOnTheFreshPixel(EphemerisModel model) {
    startTestScreen();
    std::vector<ShownComet> comets;
    for (const PaceCase& pace : kPaces) {
        SCOPED_TRACE(pace.label);
        gatherShownComets(comets, shippedComets());
        std::vector<KeplerMemory> everyPass(comets.size());
        DayNumber d = dayNumber(DateTime{3, 1, 1986, 2, 0, 0});
        int placed = 0;
        for (int pass = 0; pass < pace.passes; ++pass, d += pace.stepDays) {
            const double hours = (d - std::floor(d)) * 24;
            const ViewFrame f = viewFrame(
                ViewSetup{.view = pace.view,
                          .place = GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21},
                          .dayNumber = d,
                          .greenwichHours = hours,
                          .viewDirectionDeg = 135,
                          .zenithViewAngleDeg = 30,
                          .window = pace.window,
                          .model = model});
            CometPassEarth earth;
            earth.model = model;
            earth.observer = {45.05, 93.21};
            for (size_t i = 0; i < comets.size(); ++i) {
                ShownComet& c = comets[i];
                const ScreenPoint want = freshPoint(f, model, d, c, everyPass[i]);
                const ScreenPoint got = placeShownComet(f, d, c, earth);
                ASSERT_TRUE(got.x == want.x && got.y == want.y)
                    << c.record->name << " pass " << pass << ": " << got.x << "," << got.y << " against "
                    << want.x << "," << want.y;
                placed += got.x != -1;
            }
        }
        EXPECT_GT(placed, 0);
    }
}

TEST(CometPlacesTest, RememberedPlacesLandOnTheFreshPlacesPixel) {
    expectRememberedPlacesOnTheFreshPixel(EphemerisModel::Classic);
}

// The accurate model's frame of date turns with precession, nutation and
// aberration as well; the drift bound's room covers them.
TEST(CometPlacesTest, AccurateRememberedPlacesLandOnTheFreshPlacesPixel) {
    expectRememberedPlacesOnTheFreshPixel(EphemerisModel::Accurate);
}

}  // namespace
