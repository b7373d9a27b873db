// The catalogue's objects and the bodies where the accurate model shows them:
// the stars' motions read from the shipped file, the shown objects brought
// to their places of date, and a body's pixel where its reference place puts it.
#include "sky/catalogue_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "astro/calendar.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "catalogue/star_motions.h"
#include "core/body_id.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky/sky_style.h"
#include "sky/view_frame.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"

namespace {

const std::string kData = std::string(CELOVINE_SOURCE_DIR) + "/data/";

// The shipped catalogue through the loader, every object shown.
void loadShippedCatalogue(ShownObjects& shown) {
    loadCatalogue(testCatalogue(), kData + "cometfil", kData + "starfile", true, kNoMagnitudeLimit, 32767);
    prepareCatalogue(testCatalogue().list, 99.9, 99.9, 99.9, 1);
    gatherShownObjects(shown, &testCatalogue().list);
}

TEST(StarMotionsTest, TheShippedMotionsComeWithTheCatalogue) {
    startTestScreen();
    ShownObjects shown;
    loadShippedCatalogue(shown);
    const StarMotion sirius = starMotionOf(0);  // the file's first record
    EXPECT_DOUBLE_EQ(sirius.raCosDecMasPerYear, -546.01);
    EXPECT_DOUBLE_EQ(sirius.decMasPerYear, -1223.07);
    const StarMotion deepSky = starMotionOf(shown.objects.back().object->index);
    EXPECT_EQ(deepSky.raCosDecMasPerYear, 0.0);
    EXPECT_EQ(loadStarMotions(kData + "no-such-file"), 0);
    EXPECT_EQ(starMotionOf(0).decMasPerYear, 0.0);  // at rest without the file
    clearCatalogue(testCatalogue());
}

TEST(CataloguePlacesTest, ShownObjectsTakeTheModelsPlaces) {
    startTestScreen();
    ShownObjects shown;
    loadShippedCatalogue(shown);
    const ShownObject sirius = shown.objects.front();
    const DayNumber d = dayNumber(1, 1, 2027, 0, 0, 0);

    placeShownObjectsAt(shown, EphemerisModel::Classic, d);
    EXPECT_EQ(shown.objects.front().raHours, sirius.raHours);
    EXPECT_EQ(shown.objects.front().decDeg, sirius.decDeg);

    placeShownObjectsAt(shown, EphemerisModel::Accurate, d);
    double ra, dec;
    apparentStarPlace(starFrame(accurateSky(d, GeoPlace{.latitudeDegrees = 0, .longitudeWestDegrees = 0})),
                      sirius.raHours, sirius.decDeg, {-546.01, -1223.07}, ra, dec);
    EXPECT_EQ(shown.objects.front().raHours, ra);
    EXPECT_EQ(shown.objects.front().decDeg, dec);
    EXPECT_NEAR(shown.objects.front().direction.sinDec, std::sin(dec * M_PI / 180), 1e-15);

    // Within a day the places stand; a day on they are made again.
    placeShownObjectsAt(shown, EphemerisModel::Accurate, d + 0.9);
    EXPECT_EQ(shown.objects.front().raHours, ra);
    placeShownObjectsAt(shown, EphemerisModel::Accurate, d + 30);
    EXPECT_NE(shown.objects.front().raHours, ra);
    clearCatalogue(testCatalogue());
}

TEST(CataloguePlacesTest, ThePointOfTheViewGoesBackToTheCataloguePlace) {
    const CataloguePlacer accurate =
        cataloguePlacer(EphemerisModel::Accurate, dayNumber(7, 27, 2027, 0, 0, 0));
    double shownRa, shownDec, ra, dec;
    shownPlace(accurate, -1, 10.1395, 11.9672, shownRa, shownDec);
    EXPECT_GT(std::fabs(shownRa - 10.1395), 0.01);  // 27 years of precession
    cataloguePlace(accurate, shownRa, shownDec, ra, dec);
    EXPECT_NEAR(ra, 10.1395, 1e-9);
    EXPECT_NEAR(dec, 11.9672, 1e-9);
    const CataloguePlacer classic = cataloguePlacer(EphemerisModel::Classic, 0);
    shownPlace(classic, 0, 10.1395, 11.9672, shownRa, shownDec);
    EXPECT_EQ(shownRa, 10.1395);
}

// Where the zenith view draws an accurate body for the observer (latitude,
// longitude positive west) at the moment d, the cap above viewAngle degrees.
ScreenPoint accurateBodyOnZenithView(int body, DayNumber d, double latitude, double longitudeWest,
                                     double viewAngle) {
    const AccuratePlace place = accuratePlace(
        accurateSky(d, GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = longitudeWest}), body);
    const ViewFrame f = viewFrame(
        ViewSetup{.view = ZenithView,
                  .place = GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = longitudeWest},
                  .dayNumber = d,
                  .greenwichHours = (d - std::floor(d)) * 24,
                  .viewDirectionDeg = 180,
                  .zenithViewAngleDeg = viewAngle,
                  .model = EphemerisModel::Accurate});
    ShownObject o;
    o.raHours = place.raHours;
    o.decDeg = place.decDegrees;
    o.direction = equatorialDirection(SkyPoint{.raHours = o.raHours, .decDegrees = o.decDeg});
    return placeShownObject(f, o);
}

// An accurate body falls on the zenith view's pixel that its reference
// altitude and azimuth give (tests/astro/data/de405_horizon_places.txt, JPL
// DE405), to the pixel or its neighbour where the place sits on a pixel's edge.
TEST(CataloguePlacesTest, AnAccurateBodyStandsOnTheScreenWhereTheSkyHasIt) {
    startTestScreen();
    SkyStyle style = SkyStyle{};
    style.zenithViewAngleDeg = 0;  // the whole sky above the horizon
    std::ifstream in(std::string(CELOVINE_SOURCE_DIR) + "/tests/astro/data/de405_horizon_places.txt");
    std::string line;
    int placed = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string moment, bodyName;
        double latitude, longitudeEast, altitude, azimuth;
        int year;
        fields >> moment >> latitude >> longitudeEast >> bodyName >> altitude >> azimuth;
        if (altitude < 1) continue;
        const ScreenPoint got = accurateBodyOnZenithView(
            reference::bodyFromName(bodyName), reference::dayNumberOfIso(moment, year), latitude,
            -longitudeEast, 0);  // the whole sky above the horizon
        const ScreenPoint want =
            projectZenith(style, HorizonPoint{.altitudeDegrees = altitude, .azimuthDegrees = azimuth},
                          PlotSymbol{.trails = 1});
        EXPECT_LE(std::abs(got.x - want.x), 1) << line;
        EXPECT_LE(std::abs(got.y - want.y), 1) << line;
        ++placed;
    }
    EXPECT_GT(placed, 300);
}

// Regression of Jupiter drawn 0.33 degrees below the zenith (the classic
// sidereal time in the accurate frame). The zenith view narrowed to a cap
// where a pixel is the model's tolerance, about 0.003 degrees (the Moon's
// 0.006), draws bodies a few seconds of arc from the zenith on the pixel of
// JPL DE405's place, or its neighbour (make_jpl_reference.py zenith).
TEST(CataloguePlacesTest, BodiesAtTheZenithStandOnTheirPixelOfANarrowCap) {
    struct Case {
        const char* label;
        int body;
        DateTime moment;
        double latitude, longitudeWest, viewAngle, altitude, azimuth;
    } cases[] = {
        {"Jupiter", Jupiter, {3, 11, 2026, 3, 0, 0}, 22.94, 107.38, 89.3, 89.996654, 145.2534},
        {"Moon", Moon, {5, 20, 2031, 18, 0, 0}, 19.03, 97.39, 88.7, 89.995910, 71.8590},
        {"Sun", Sun, {6, 20, 2024, 18, 0, 0}, 23.44, 89.56, 89.3, 89.998185, 178.6311},
    };
    startTestScreen();
    for (const Case& c : cases) {
        const ScreenPoint got =
            accurateBodyOnZenithView(c.body, dayNumber(c.moment), c.latitude, c.longitudeWest, c.viewAngle);
        SkyStyle style;
        style.zenithViewAngleDeg = c.viewAngle;
        const ScreenPoint want =
            projectZenith(style, HorizonPoint{.altitudeDegrees = c.altitude, .azimuthDegrees = c.azimuth},
                          PlotSymbol{.trails = 1});
        ASSERT_GE(want.x, 0) << c.label;
        EXPECT_LE(std::abs(got.x - want.x), 1) << c.label << " " << got.x << " " << want.x;
        EXPECT_LE(std::abs(got.y - want.y), 1) << c.label << " " << got.y << " " << want.y;
    }
}

}  // namespace
