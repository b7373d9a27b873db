// The screen-to-sky inverses at named pixels, the pick distances with their
// radius and ties, and the searches' switches.
#include "sky/picking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

// A 640x480 screen with square pixels.
class PickingTest : public ::testing::Test {
  protected:
    // Fixes the screen the named pixels below are measured on: columns 0 to 639, rows 0 to 479 and
    // a pixel aspect of 1. The checks are ASSERTs, so with another screen size GoogleTest skips
    // the test body instead of reporting a wrong pixel for each row.
    void SetUp() override {
        startTestScreen();
        ASSERT_EQ(graphicsState().maxX, 639);
        ASSERT_EQ(graphicsState().maxY, 479);
        ASSERT_EQ(graphicsState().pixelAspect, 1.0);
    }
    void TearDown() override { stopGraphics(); }
};

// One pixel and the sky place it should read back as. A status of -1 means the pixel shows no sky;
// first, second and tolerance are then not looked at and stay 0 in the tables.
struct InverseCase {
    const char* label;
    int16_t x, y;
    int16_t status;
    double first, second;  // altitude/azimuth, ra/dec or angle/distance
    double tolerance;
};

// Looking at azimuth 180, altitude 0 lies on row 449 and altitude 90 on row 10. Height follows the
// sine of the altitude: row 230 is 219 of 439 pixels up, a fraction of 0.499, whose arcsine is
// 29.9 degrees, hence the 30 within 0.3. The sky narrows upwards, so column 600 has no sky at row
// 20, although the horizon reaches as far as column 628.
TEST_F(PickingTest, HorizonInverseAtNamedPixels) {
    const double vd = 180;
    const InverseCase cases[] = {
        {"horizon line at the centre column", 319, 449, 0, 0.0, 180.0, 0.3},
        {"top row at the centre column", 319, 10, 0, 90.0, 180.0, 0.3},
        {"half way up", 319, 230, 0, 30.0, 180.0, 0.3},
        {"left end of the horizon faces vd - 90", 10, 449, 0, 0.0, 90.0, 0.3},
        {"right end of the horizon faces vd + 90", 628, 449, 0, 0.0, 270.0, 0.3},
        {"below the horizon line", 319, 450, -1, 0, 0, 0},
        {"beyond the sphere's edge up high", 600, 20, -1, 0, 0, 0},
    };
    for (const InverseCase& c : cases) {
        // Start values far from the expected results, so that an inverse returning 0 without
        // setting its outputs fails the checks below.
        double alt = -99, az = -99;
        EXPECT_EQ(unprojectHorizon(c.x, c.y, vd, alt, az), c.status) << c.label;
        if (c.status != 0) continue;
        EXPECT_NEAR(alt, c.first, c.tolerance) << c.label;
        EXPECT_NEAR(az, c.second, c.tolerance) << c.label;
    }
}

// The expected altitudes follow cos(altitude) = distance / radius * cos(view angle). Row 400 is
// 160.5 pixels below the centre: 160.5 / 219.5 * cos 30 = 0.633, which gives 50.71 degrees. The
// map is seen looking up, so East is on the left and West on the right.
TEST_F(PickingTest, ZenithInverseAtNamedPixels) {
    settings.zenithViewAngle = 30;
    // The circle's radius is (479 - 40) / 2 = 219.5 pixels about (319.5, 239.5).
    const InverseCase cases[] = {
        {"screen centre is the zenith", 319, 239, 0, 90.0, 0.0, 0.5},
        {"straight below the centre is South", 319, 400, 0, 50.71, 180.0, 0.3},
        {"straight left of the centre is East", 200, 239, 0, 61.87, 90.0, 0.3},
        {"straight right of the centre is West", 440, 239, 0, 61.61, 270.0, 0.3},
        {"the rim gives the view angle", 319, 458, 0, 30.0, 180.0, 0.5},
        {"outside the rim", 319, 470, -1, 0, 0, 0},
    };
    for (const InverseCase& c : cases) {
        double alt = -99, az = -99;
        EXPECT_EQ(unprojectZenith(c.x, c.y, settings.zenithViewAngle, alt, az), c.status) << c.label;
        if (c.status != 0) continue;
        EXPECT_NEAR(alt, c.first, c.tolerance) << c.label;
        // At the centre pixel the azimuth has no meaning: the true centre lies between pixels, and
        // half a pixel either way would decide the direction. Only the altitude is compared there.
        if (c.y != 239 || c.x != 319) {
            EXPECT_NEAR(az, c.second, c.tolerance) << c.label;
        }
    }
    // North is tested apart from the table because column 319 is half a pixel off the centre line,
    // so the azimuth may come out just above 0 or just below 360, and a plain difference from
    // either would fail. The last check keeps 360 itself out of the results.
    double alt = 0, az = -1;
    ASSERT_EQ(unprojectZenith(319, 100, settings.zenithViewAngle, alt, az), 0);
    EXPECT_TRUE(az < 0.5 || az > 359.5) << "straight above the centre is North, az " << az;
    EXPECT_LT(az, 360.0);
}

TEST_F(PickingTest, SkyMapInverseAtNamedPixels) {
    const SkyWindow plain{12, 6, 40, -20};
    const SkyWindow acrossZero{2, 22, 10, -10};
    const SkyWindow wholeCircle{5, 5, 10, -10};
    // m = 76.68, map width 485.64 pixels, height 439.
    struct Case {
        const char* label;
        // A reference, so the windows must outlive the table; they are locals declared before it.
        const SkyWindow& window;
        int16_t x, y, status;
        double ra, dec;
    } cases[] = {
        {"top-left inner corner", plain, 77, 11, 0, 12.0, 40.0},
        {"centre", plain, 320, 239, 0, 9.0, 8.70},
        {"across 0h: left of the middle is past 0h", acrossZero, 150, 239, 0, 1.40, -0.43},
        {"across 0h: right of the middle before 0h", acrossZero, 500, 239, 0, 22.52, -0.43},
        // Regression: every pixel of a 24-hour-wide map read as its edge.
        {"whole circle: the middle is half way round", wholeCircle, 320, 239, 0, 17.0, -0.43},
        {"whole circle: left of the middle is past 0h", wholeCircle, 96, 239, 0, 4.06, -0.43},
        {"x = m exactly is outside", plain, 76, 100, -1, 0, 0},
        {"right margin", plain, 563, 100, -1, 0, 0},
        {"y = 10 is outside", plain, 200, 10, -1, 0, 0},
        {"y = maxY - 30 is outside", plain, 200, 449, -1, 0, 0},
    };
    for (const Case& c : cases) {
        double ra = -1, dec = -99;
        EXPECT_EQ(unprojectSkyMap(c.x, c.y, c.window, ra, dec), c.status) << c.label;
        if (c.status != 0) continue;
        EXPECT_NEAR(ra, c.ra, 0.02) << c.label;
        EXPECT_NEAR(dec, c.dec, 0.15) << c.label;
        // A window across 0h counts down through zero: column 500 of the 2h to 22h map gives about
        // 2 - 3.49 = -1.49, which must come back as 22.51. These two bounds catch a value left
        // negative or returned as 24.
        EXPECT_GE(ra, 0.0) << c.label;
        EXPECT_LT(ra, 24.0) << c.label;
    }
}

// Angles run anticlockwise from the right, so 90 is up the screen. The scale is the distance
// covered by the 479 pixels of screen height: at scale 20, row 400 is 160.5 pixels from the centre
// and so 6.70 away. The angle is left unchecked at the centre pixel, where it means nothing.
TEST_F(PickingTest, OrbitTopInverse) {
    double angle = -1, distance = -1;
    ASSERT_EQ(unprojectOrbitTop(319, 239, 20, angle, distance), 0);
    EXPECT_NEAR(distance, 0.0, 0.05) << "the centre";
    ASSERT_EQ(unprojectOrbitTop(320, 100, 20, angle, distance), 0);
    EXPECT_NEAR(angle, 90.0, 0.5) << "above the centre";
    ASSERT_EQ(unprojectOrbitTop(320, 400, 20, angle, distance), 0);
    EXPECT_NEAR(angle, 270.0, 0.5) << "below the centre";
    EXPECT_NEAR(distance, 160.5 * 20 / 479.0, 0.01);
    EXPECT_EQ(unprojectOrbitTop(320, 100, 0, angle, distance), -1) << "no scale, no place";
}

// Each inverse undoes its forward projection to within a pixel's worth.
TEST_F(PickingTest, InversesUndoTheProjections) {
    // Must be set before the loop: projectZenith gets the angle through skyStyleOf(settings) while
    // the inverse takes it as an argument, and the two agree only if both come from the same
    // value. At 20 degrees the lowest test altitude, 25, is still inside the rim.
    settings.zenithViewAngle = 20;
    const double positions[][2] = {{25, 150}, {45, 200}, {50, 240}, {33, 181}};
    for (const auto& pos : positions) {
        // A symbol with no kind given draws nothing, and trails set to 1 leaves out the lit-pixel
        // test, so the call serves purely to compute the point.
        const ScreenPoint h = projectHorizon(
            skyStyleOf(settings), HorizonPoint{.altitudeDegrees = pos[0], .azimuthDegrees = pos[1]}, 180,
            PlotSymbol{.trails = 1});
        double alt = 0, az = 0;
        ASSERT_EQ(unprojectHorizon(h.x, h.y, 180, alt, az), 0);
        EXPECT_NEAR(alt, pos[0], 0.5);
        EXPECT_NEAR(az, pos[1], 1.0);
        const ScreenPoint z = projectZenith(skyStyleOf(settings),
                                            HorizonPoint{.altitudeDegrees = pos[0], .azimuthDegrees = pos[1]},
                                            PlotSymbol{.trails = 1});
        ASSERT_EQ(unprojectZenith(z.x, z.y, settings.zenithViewAngle, alt, az), 0);
        EXPECT_NEAR(alt, pos[0], 0.6);
        EXPECT_NEAR(az, pos[1], 1.0);
    }
    // This window runs from 3h down through 0h to 21h, so 23.5h lies 3.5 of its 6 hours from the
    // left edge and the round trip has to cross 0h both ways.
    const SkyWindow w{3, 21, 30, -30};
    const ScreenPoint p = projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = 23.5, .decDegrees = 12.0},
                                        w, PlotSymbol{.trails = 1});
    double ra = 0, dec = 0;
    ASSERT_EQ(unprojectSkyMap(p.x, p.y, w, ra, dec), 0);
    EXPECT_NEAR(ra, 23.5, 0.05);
    EXPECT_NEAR(dec, 12.0, 0.2);
}

// The distance is 7.5 * hours + degrees: 0.2h and 1 degree give 1.5 + 1 = 2.5. Near the pole,
// where hours of right ascension shrink on the sky, it is (hours + degrees) / 3, so 6h and 1
// degree give 7 / 3.
TEST_F(PickingTest, PickDistances) {
    struct Case {
        const char* label;
        double ra, dec, pickedRa, pickedDec, distance;
    } cases[] = {
        {"hours count 7.5 degrees", 10.2, 5, 10.0, 4, 2.5},
        {"near the pole a third of the plain sum", 3.0, 87, 9.0, 86, 7.0 / 3},
        {"right ascension not wrapped at 0h", 23.9, 0, 0.1, 0, 7.5 * 23.8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(skyPickDistance(c.ra, c.dec, c.pickedRa, c.pickedDec), c.distance, 1e-9) << c.label;
    // At scale 20 a unit of radius weighs as much as 18 degrees of angle, and the sum is divided
    // by 3: (3 + 9) / 3 = 4.
    EXPECT_NEAR(orbitPickDistance(100, 2.0, 97, 1.5, 20), (3 + 0.5 * 18) / 3.0, 1e-9);
}

// Catalogue lists built from (ra, dec, kind) rows.
struct Catalogue {
    // Copies the rows, numbers them from 0 in the order given and chains them behind head, which
    // is itself no object. The links point into this object's own vector, so a copy would still
    // lead to the source's rows; the test table therefore builds its lists in place.
    explicit Catalogue(std::initializer_list<CatalogueObject> rows) : objects(rows) {
        // Starting at head lets the first row be linked like the others, and leaves head.next null
        // when there are no rows.
        CatalogueObject* last = &head;
        int32_t index = 0;
        for (CatalogueObject& o : objects) {
            o.index = index++;
            last->next = &o;
            last = &o;
        }
        last->next = nullptr;
    }
    CatalogueObject head;
    std::vector<CatalogueObject> objects;
};

CatalogueObject star(float ra, float dec, uint8_t kind = 12) {
    CatalogueObject o;
    o.rightAscension = ra;
    o.declination = dec;
    o.kind = kind;
    return o;
}

// The cursor stands at 10h, 0 degrees. The radius is strict: a distance of 3 is refused, 2.99 is
// taken. The star at 10.1h is 0.1 * 7.5 = 0.75 away and beats the one 2 degrees off, though it
// comes second in the list.
TEST_F(PickingTest, CatalogueSearchRadiusTiesAndHiddenObjects) {
    struct Case {
        const char* label;
        Catalogue list;
        int expectedIndex;  // -1 none
        double distance;
    };
    Case cases[] = {
        {"distance 3 exactly is not picked", Catalogue{star(10, 3)}, -1, kNoPickDistance},
        {"just inside the radius", Catalogue{star(10, 2.99f)}, 0, 2.99},
        {"a tie goes to the first in the list", Catalogue{star(10, 1), star(10, -1)}, 0, 1},
        {"the nearer wins wherever it stands", Catalogue{star(10, 2), star(10.1f, 0)}, 1, 0.75},
        {"hidden objects are skipped", Catalogue{star(10, 0, kKindHidden), star(10, 2)}, 1, 2},
        {"an empty list", Catalogue{}, -1, kNoPickDistance},
    };
    for (Case& c : cases) {
        double d = 0;
        const CatalogueObject* found = nearestCatalogueObject(&c.list.head, 10, 0, d);
        EXPECT_EQ(found ? found->index : -1, c.expectedIndex) << c.label;
        // The tolerance leaves room for float coordinates: 10.1f can be off by about 5e-7 hours,
        // which 7.5 turns into about 4e-6.
        EXPECT_NEAR(d, c.distance, 1e-5) << c.label;
    }
}

TEST_F(PickingTest, BodySearchTakesAnyNonZeroSwitchAndNeverTheEarth) {
    const DayNumber d = 5280.5;
    double lambda = 0, beta = 0, ra = 0, dec = 0;
    // The cursor is put on the Sun by the same position and conversion calls, so the distance
    // found must be zero but for rounding.
    sunPosition(d, lambda, beta);
    eclipticToEquatorial(lambda, beta, ra, dec);
    int16_t show[kBodyCount] = {};
    EXPECT_EQ(nearestBody(show, d, ra, dec).body, -1) << "every switch off";
    EXPECT_EQ(nearestBody(show, d, ra, dec).distance, kNoPickDistance);
    show[Sun] = 2;
    const BodyPick sun = nearestBody(show, d, ra, dec);
    EXPECT_EQ(sun.body, Sun) << "a switch of 2 still counts";
    EXPECT_DOUBLE_EQ(sun.phaseDeg, 180.0);
    EXPECT_NEAR(sun.distance, 0.0, 1e-9);
    for (int16_t& s : show) s = 1;
    show[Sun] = 0;
    // With the Sun off, another body may or may not be near enough to be picked, so the only thing
    // checked is that it is not the Earth.
    EXPECT_NE(nearestBody(show, d, ra, dec).body, Earth);
}

// The Earth can be picked here since it has a place on its orbit, but the sky is seen from the
// Earth, so its right ascension, declination and phase stay 0.
TEST_F(PickingTest, OrbitBodySearchFindsTheSunAtTheCentreAndGivesTheEarthNoSkyPlace) {
    const DayNumber d = 5280.5;
    int16_t show[kBodyCount];
    for (int16_t& s : show) s = 1;
    const OrbitBodyPick sun = nearestOrbitBody(show, 20, d, 0, 0);
    EXPECT_EQ(sun.body, Sun);
    double l = 0, r = 0;
    planetOrbitPosition(d, Earth, l, r);
    const OrbitBodyPick earth = nearestOrbitBody(show, 20, d, l, r);
    EXPECT_EQ(earth.body, Earth);
    EXPECT_EQ(earth.raHours, 0);
    EXPECT_EQ(earth.decDeg, 0);
    EXPECT_EQ(earth.phaseDeg, 0);
}

// Regression: picking in the orbit view from above failed across angle 0,
// the angle difference being taken without wrapping; and the Sun, at the
// centre with no angle of its own, could be picked only from the sliver of
// the screen near angle 0.
TEST_F(PickingTest, OrbitPickFailsAcrossAngleZero) {
    // The angle difference goes the short way round: 0.65 and 359.88 differ by 0.77, not 359.23,
    // and 180 is the most there can be, giving 60. At radius 0 the angle is ignored, leaving 0.02
    // * 18 / 3 = 0.12.
    const struct {
        const char* label;
        double angle, radius, pickedAngle, pickedRadius, distance;
    } cases[] = {
        {"same side", 10, 1, 7, 1, 1},
        {"just below 0 and just above", 0.65, 1, 359.88, 1, 0.77 / 3},
        {"just above 0 and just below", 359.5, 1, 0.5, 1, 1.0 / 3},
        {"opposite sides", 10, 1, 190, 1, 60},
        {"the Sun has no angle", 0, 0, 225, 0.02, 0.02 * 18 / 3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(orbitPickDistance(c.angle, c.radius, c.pickedAngle, c.pickedRadius, 20), c.distance, 1e-9)
            << c.label;

    const DayNumber d = dayNumber(9, 23, 1990, 22, 0, 0);
    int16_t show[kBodyCount];
    for (int16_t& s : show) s = 1;
    double l = 0, r = 0;
    planetOrbitPosition(d, Earth, l, r);
    // The cursors below depend on this: 0.8 degrees back from such a small angle lands near 359,
    // where an unwrapped difference of 359.2 / 3 would be far outside the radius of 3.
    ASSERT_LT(l, 1.0) << "the Earth stands just past angle 0 on this date";
    EXPECT_EQ(nearestOrbitBody(show, 2, d, l + 360 - 0.8, r).body, Earth) << "a cursor just below the Earth";
    EXPECT_EQ(nearestOrbitBody(show, 2, d, l + 0.8, r).body, Earth) << "and just above it";
    for (double angle : {0.0, 90.0, 180.0, 270.0, 359.0})
        EXPECT_EQ(nearestOrbitBody(show, 2, d, angle, 0.02).body, Sun) << "on the Sun's disc at " << angle;
}

TEST_F(PickingTest, CometSearchesFindNothingWhileCometsAreOff) {
    CometRecord comet;
    comet.kind = kKindPeriodicComet;
    comet.perihelionDate = 1994.5;
    comet.period = 6;
    comet.semiMajorAxis = 3.3;
    comet.eccentricity = 0.6;
    comet.inclination = 10;
    CometRecord* saved = testCatalogue().comets;
    // The shared catalogue now points at a local, so the saved pointer has to go back before the
    // test returns. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach that line.
    testCatalogue().comets = &comet;
    const DayNumber d = 5280.5;
    const CometGeocentric g = cometPosition(d, comet);
    double ra = 0, dec = 0;
    eclipticToEquatorial(g.longitudeDeg, g.latitudeDeg, ra, dec);
    const CometHeliocentric h = cometHeliocentric(d, comet);
    EXPECT_EQ(nearestComet(testCatalogue().comets, ra, dec, d).comet, &comet);
    EXPECT_EQ(nearestOrbitComet(testCatalogue().comets, 20, h.longitudeDeg, h.radiusAu, d).comet, &comet);
    // A null list stands for comets switched off: the same cursor that found the comet now finds
    // nothing.
    EXPECT_EQ(nearestComet(nullptr, ra, dec, d).comet, nullptr);
    EXPECT_EQ(nearestComet(nullptr, ra, dec, d).distance, kNoPickDistance);
    EXPECT_EQ(nearestOrbitComet(nullptr, 20, h.longitudeDeg, h.radiusAu, d).comet, nullptr);
    testCatalogue().comets = saved;
}

}  // namespace
