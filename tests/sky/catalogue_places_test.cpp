// The catalogue's objects and the bodies where the accurate model shows them:
// the stars' motions read from the shipped file, the shown objects brought
// to their places of date, and a body's pixel where its reference place puts it.
#include "sky/catalogue_places.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/calendar.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "catalogue/star_motions.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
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

// An accurate body falls on the zenith view's pixel that its reference
// altitude and azimuth give (tests/astro/data/horizon_places.txt), to the
// pixel or its neighbour where the place sits on a pixel's edge.
TEST(CataloguePlacesTest, AnAccurateBodyStandsOnTheScreenWhereTheSkyHasIt) {
    startTestScreen();
    settings.zenithViewAngle = 0;  // the whole sky above the horizon
    std::ifstream in(std::string(CELOVINE_SOURCE_DIR) + "/tests/astro/data/horizon_places.txt");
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
        const DayNumber d = reference::dayNumberOfIso(moment, year);
        const double hours = (d - std::floor(d)) * 24;
        const AccuratePlace place = accuratePlace(
            accurateSky(d, GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast}),
            reference::bodyFromName(bodyName));
        const ViewFrame f =
            viewFrame(ZenithView, latitude, -longitudeEast, d, hours, 180, 0, {}, EphemerisModel::Accurate);
        ShownObject o;
        o.raHours = place.raHours;
        o.decDeg = place.decDegrees;
        o.direction = equatorialDirection(SkyPoint{.raHours = o.raHours, .decDegrees = o.decDeg});
        const ScreenPoint got = placeShownObject(f, o);
        const ScreenPoint want = projectZenith(altitude, azimuth, -1, 1, 0, 0, 0);
        EXPECT_LE(std::abs(got.x - want.x), 1) << line;
        EXPECT_LE(std::abs(got.y - want.y), 1) << line;
        ++placed;
    }
    EXPECT_GT(placed, 300);
}

}  // namespace
