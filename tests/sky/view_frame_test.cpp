// The pass's placement of shown objects gives the pixel that the views'
// projections give through equatorialToHorizontal, for every object of the
// shipped catalogue, over views, observers, moments and screens.
#include "sky/view_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky_test_screen.h"

namespace {

// The point as the projections place it from altitude and azimuth.
ScreenPoint projected(const ViewFrame& f, const ShownObject& o, double lat, double lon, DayNumber d, double h,
                      double vd, const SkyWindow& w) {
    if (f.view == SkyMapView) return projectSkyMap(o.raHours, o.decDeg, -1, 1, 0, w, 0, 0);
    if (o.decDeg < lat - 90 || o.decDeg > lat + 90) return ScreenPoint{};
    double alt = 0, az = 0;
    equatorialToHorizontal(o.raHours, o.decDeg, lat, lon, d, h, alt, az);
    if (f.view == HorizonView) return projectHorizon(alt, az, vd, -1, 1, 0, 0, 0);
    return projectZenith(alt, az, -1, 1, 0, 0, 0);
}

TEST(ViewFrameTest, PlacesEveryCatalogueObjectOnTheProjectionsPixel) {
    // The shipped files through the loader, every object shown.
    startTestScreen();
    const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
    int32_t count = 0;
    loadCatalogue(data + "cometfil", data + "starfile", count, true, kNoMagnitudeLimit, 32767);
    ASSERT_GT(count, 10000);
    prepareCatalogue(catalogueList, 99.9, 99.9, 99.9, 1);
    ShownObjects shown;
    gatherShownObjects(shown, &catalogueList);
    ASSERT_EQ(shown.objects.size(), size_t(count));
    const struct {
        const char* label;
        ForcedGraphicsMode mode;
        int16_t view;
        double lat, lon, vd, zenithAngle;
        DateTime moment;
        SkyWindow window;
    } cases[] = {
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
    for (const auto& c : cases) {
        startTestScreen(c.mode);
        settings.zenithViewAngle = c.zenithAngle;
        const DayNumber d = dayNumber(c.moment);
        const double h = decimalHours(c.moment.hour, c.moment.minute, c.moment.second);
        const ViewFrame f = viewFrame(c.view, c.lat, c.lon, d, h, c.vd, c.zenithAngle, c.window);
        int placed = 0, differing = 0;
        for (const ShownObject& o : shown.objects) {
            const ScreenPoint want = projected(f, o, c.lat, c.lon, d, h, c.vd, c.window);
            const ScreenPoint got = placeShownObject(f, o);
            placed += got.x != -1;
            if (got.x != want.x || got.y != want.y) {
                if (++differing <= 3)
                    ADD_FAILURE() << c.label << ": ra " << o.raHours << " dec " << o.decDeg << " placed at "
                                  << got.x << "," << got.y << ", projected at " << want.x << "," << want.y;
            }
        }
        EXPECT_EQ(differing, 0) << c.label;
        EXPECT_GT(placed, 100) << c.label;
    }
    clearCatalogue();
}

}  // namespace
