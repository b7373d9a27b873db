// The pass's placement of shown objects gives the pixel that the views'
// projections give through equatorialToHorizontal, for every object of the
// shipped catalogue, over views, observers, moments and screens.
#include "sky/view_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

struct ViewCase {
    const char* label;
    ForcedGraphicsMode mode;
    int16_t view;
    double lat, lon, vd, zenithAngle;
    DateTime moment;
    SkyWindow window;
};

const ViewCase kCases[] = {
    // clang-format off
    {"horizon south, Minneapolis", ForcedGraphicsMode::Vga, HorizonView, 45.05, 93.21, 180, 0, {6, 15, 1994, 3, 30, 0}, {}},
    {"horizon north-west, Sydney", ForcedGraphicsMode::Vga, HorizonView, -33.87, -151.21, 315, 0, {12, 24, 2026, 11, 0, 0}, {}},
    {"horizon east, equator, CGA", ForcedGraphicsMode::Cga, HorizonView, 0, 0, 90, 0, {3, 21, 1980, 0, 0, 0}, {}},
    {"zenith to the horizon", ForcedGraphicsMode::Vga, ZenithView, 45.05, 93.21, 180, 0, {6, 15, 1994, 21, 30, 0}, {}},
    {"zenith above 60, EGA", ForcedGraphicsMode::Ega, ZenithView, 70, -20, 180, 60, {1, 1, 2000, 12, 0, 0}, {}},
    {"sky map", ForcedGraphicsMode::Vga, SkyMapView, 45.05, 93.21, 180, 0, {6, 15, 1994, 3, 30, 0}, {11, 5, 40, -20}},
    {"sky map across 0h", ForcedGraphicsMode::Vga, SkyMapView, 45.05, 93.21, 180, 0, {6, 15, 1994, 3, 30, 0}, {2, 22, 60, 10}},
    {"full map", ForcedGraphicsMode::Vga, SkyMapView, 45.05, 93.21, 180, 0, {6, 15, 1994, 3, 30, 0}, {23.99, 0, 180, -180}},
    // clang-format on
};

// The point as the projections place it from altitude and azimuth (objects
// that never rise left out when skipNeverRising is true, as the pass leaves
// out catalogue objects).
ScreenPoint projected(const ViewCase& c, double ra, double dec, bool skipNeverRising) {
    if (c.view == SkyMapView)
        return projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = ra, .decDegrees = dec}, c.window,
                             PlotSymbol{.trails = 1});
    if (skipNeverRising && (dec < c.lat - 90 || dec > c.lat + 90)) return ScreenPoint{};
    const DayNumber d = dayNumber(c.moment);
    const double h = decimalHours(c.moment.hour, c.moment.minute, c.moment.second);
    const HorizonPoint horizon =
        equatorialToHorizontal(SkyPoint{.raHours = ra, .decDegrees = dec},
                               GeoPlace{.latitudeDegrees = c.lat, .longitudeWestDegrees = c.lon}, d, h);
    const double alt = horizon.altitudeDegrees, az = horizon.azimuthDegrees;
    if (c.view == HorizonView)
        return projectHorizon(skyStyleOf(settings),
                              HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az}, c.vd,
                              PlotSymbol{.trails = 1});
    return projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                         PlotSymbol{.trails = 1});
}

// The case's screen and frame.
ViewFrame startCase(const ViewCase& c) {
    startTestScreen(c.mode);
    settings.zenithViewAngle = c.zenithAngle;
    const DayNumber d = dayNumber(c.moment);
    const double h = decimalHours(c.moment.hour, c.moment.minute, c.moment.second);
    return viewFrame(ViewSetup{.view = c.view,
                               .place = GeoPlace{.latitudeDegrees = c.lat, .longitudeWestDegrees = c.lon},
                               .dayNumber = d,
                               .greenwichHours = h,
                               .viewDirectionDeg = c.vd,
                               .zenithViewAngleDeg = c.zenithAngle,
                               .window = c.window});
}

// Counts the places whose points differ, reporting the first few.
struct Differences {
    int placed = 0, differing = 0;
    void compare(const char* label, double first, double second, ScreenPoint got, ScreenPoint want) {
        placed += got.x != -1;
        if ((got.x != want.x || got.y != want.y) && ++differing <= 3)
            ADD_FAILURE() << label << ": " << first << ", " << second << " placed at " << got.x << ","
                          << got.y << ", projected at " << want.x << "," << want.y;
    }
};

TEST(ViewFrameTest, PlacesEveryCatalogueObjectOnTheProjectionsPixel) {
    // The shipped files through the loader, every object shown.
    startTestScreen();
    const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
    loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, kNoMagnitudeLimit, 32767);
    ASSERT_GT(testCatalogue().count, 10000);
    prepareCatalogue(testCatalogue().list, 99.9, 99.9, 99.9, 1);
    ShownObjects shown;
    gatherShownObjects(shown, &testCatalogue().list);
    ASSERT_EQ(shown.objects.size(), size_t(testCatalogue().count));
    for (const ViewCase& c : kCases) {
        const ViewFrame f = startCase(c);
        Differences diff;
        for (const ShownObject& o : shown.objects)
            diff.compare(c.label, o.raHours, o.decDeg, placeShownObject(f, o),
                         projected(c, o.raHours, o.decDeg, true));
        EXPECT_EQ(diff.differing, 0) << c.label;
        EXPECT_GT(diff.placed, 100) << c.label;
        // The single-precision sweep, with placeShownObject for the objects
        // it is unsure of, lands every object on the same pixel.
        placeShownObjects(f, shown);
        Differences swept;
        size_t unsure = 0;
        for (size_t i = 0; i < shown.objects.size(); ++i) {
            const ShownObject& o = shown.objects[i];
            swept.compare(c.label, o.raHours, o.decDeg, placedPoint(f, shown, i), placeShownObject(f, o));
            unsure += shown.flags[i] & kPlacementUnsure;
        }
        EXPECT_EQ(swept.differing, 0) << c.label;
        EXPECT_LT(unsure, shown.objects.size() / 50) << c.label;
    }
    clearCatalogue(testCatalogue());
}

// A sky far denser than the catalogue, 200,000 places drawn at random
// (uniform on the sphere, with some on the window's and the horizon's
// edges' neighbourhood by sheer number), through the sweep: every one on
// the double placement's pixel.
TEST(ViewFrameTest, SweepPlacesADenseRandomSkyOnTheDoublePlacementsPixel) {
    std::vector<CatalogueObject> objects(200000);
    std::mt19937 random(32);
    std::uniform_real_distribution<float> ra(0, 24), z(-1, 1);
    CatalogueObject head;
    CatalogueObject* last = &head;
    for (CatalogueObject& o : objects) {
        o.kind = 11;
        o.rightAscension = ra(random);
        o.declination = float(std::asin(z(random)) / kRadiansPerDegree);
        last = last->next = &o;
    }
    ShownObjects shown;
    gatherShownObjects(shown, &head);
    for (InstructionSet set : {InstructionSet::Sse2, InstructionSet::Avx2, InstructionSet::Avx512}) {
        if (!instructionSetAvailable(set)) continue;
        for (const ViewCase& c : kCases) {
            const ViewFrame f = startCase(c);
            placeShownObjects(f, shown, set);
            Differences swept;
            for (size_t i = 0; i < shown.objects.size(); ++i) {
                const ShownObject& o = shown.objects[i];
                swept.compare(c.label, o.raHours, o.decDeg, placedPoint(f, shown, i), placeShownObject(f, o));
            }
            EXPECT_EQ(swept.differing, 0) << c.label << " with " << instructionSetName(set);
            EXPECT_GT(swept.placed, 1000) << c.label;
        }
    }
}

// Comets are placed from their ecliptic longitude and latitude: the same
// pixel as eclipticToEquatorial followed by the view's conversion.
TEST(ViewFrameTest, PlacesEclipticPlacesOnTheProjectionsPixel) {
    for (const ViewCase& c : kCases) {
        const ViewFrame f = startCase(c);
        Differences diff;
        for (double beta = -89.5; beta < 90; beta += 4.3) {
            for (double lambda = 0.2; lambda < 360; lambda += 3.7) {
                double ra = 0, dec = 0;
                eclipticToEquatorial(lambda, beta, ra, dec);
                diff.compare(c.label, lambda, beta, placeEcliptic(f, lambda, beta),
                             projected(c, ra, dec, false));
            }
        }
        EXPECT_EQ(diff.differing, 0) << c.label;
        EXPECT_GT(diff.placed, 50) << c.label;
    }
}

}  // namespace
