// The pass's drawing of the shown objects after its sweep leaves the screen
// and the drawn points exactly as placing, erasing and plotting every object
// one by one does: the same stars refused on lit pixels (read from the lit
// mask rather than the frame), the same ones moved, over passes of a moving
// sky far denser than the screen, with trails off and on.
#include "sky/shown_object_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"
#include "sky_test_screen.h"

namespace {

TEST(ShownObjectDrawingTest, FlaggedObjectsAreTheBitsOfTheNonZeroFlags) {
    struct Case {
        const char* label;
        std::vector<uint8_t> flags;
        size_t first, count;
        uint64_t bits;
    };
    std::vector<uint8_t> every(70, 0);
    every[0] = 1, every[9] = 2, every[63] = 3, every[64] = 1;
    const Case cases[] = {
        {"none", std::vector<uint8_t>(64, 0), 0, 64, 0},
        {"each value, a whole block", every, 0, 64, 1u | 1u << 9 | uint64_t(1) << 63},
        {"a block from 9 on, cut at its end", every, 9, 56, 1u | uint64_t(1) << 54 | uint64_t(1) << 55},
        {"a short last block", {0, 3, 0, 0, 0, 2, 1}, 0, 7, 0b1100010},
        {"the bytes past count left out", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 3, 0b111},
    };
    for (const Case& c : cases) {
        ShownObjects shown;
        shown.flags = c.flags;
        EXPECT_EQ(flaggedObjects(shown, c.first, c.count), c.bits) << c.label;
    }
}

// A sky of random places, a sixth of them in one small patch so that many
// fall on one pixel, all drawn as stars of the three classes.
std::vector<CatalogueObject> denseSky(CatalogueObject& head) {
    std::vector<CatalogueObject> objects(30000);
    std::mt19937 random(1994);
    std::uniform_real_distribution<float> ra(0, 24), z(-1, 1), patch(0, 0.3f);
    CatalogueObject* last = &head;
    for (size_t i = 0; i < objects.size(); ++i) {
        CatalogueObject& o = objects[i];
        o.kind = int16_t(11 + i % 3);
        o.magnitude = float(i % 7);
        const bool inPatch = i % 6 == 0;
        o.rightAscension = inPatch ? 10 + patch(random) : ra(random);
        o.declination = inPatch ? 20 + patch(random) : float(std::asin(z(random)) / kRadiansPerDegree);
        last = last->next = &o;
    }
    return objects;
}

// One pass object by object: each placed in double precision, erased where
// it was and plotted where it is, as the display first drew them.
void drawOneByOne(const ViewFrame& f, ShownObjects& shown, int16_t trails) {
    for (size_t i = 0; i < shown.objects.size(); ++i) {
        const ScreenPoint next = placeShownObject(f, shown.objects[i]);
        ScreenPoint& stored = shown.points[i];
        if (next.x == stored.x && next.y == stored.y) continue;
        if (next.x == -1 && next.y == -1 && stored.x == -1) continue;
        const ShownLook look = shown.looks[i];
        if (stored.x != -1)
            replotAt(
                SkyStyle{}, stored,
                PlotSymbol{
                    .kind = look.kind, .trails = trails, .enlargedStars = 1, .magnitude = look.magnitude});
        stored = plotProjected(
            SkyStyle{}, next,
            PlotSymbol{.kind = look.kind, .trails = trails, .enlargedStars = 1, .magnitude = look.magnitude});
    }
}

// The sweep, then the drawing in uneven parts of 100 objects (blocks of 64
// cut at both ends).
void drawBySweep(const ViewFrame& f, ShownObjects& shown, int16_t trails) {
    placeShownObjects(f, shown);
    const ShownDrawing drawing{&f, trails, 1};
    for (size_t part = 0; part < shown.objects.size(); part += 100)
        drawFlaggedObjects(drawing, shown, part, std::min(shown.objects.size(), part + 100));
}

struct DrawnPass {
    std::vector<uint8_t> screen;
    std::vector<ScreenPoint> points;
    size_t refused = 0;  // placed in the view but not drawn
};

size_t refusedObjects(const ViewFrame& f, const ShownObjects& shown) {
    size_t refused = 0;
    for (size_t i = 0; i < shown.objects.size(); ++i)
        refused += placeShownObject(f, shown.objects[i]).x != -1 && shown.points[i].x == -1;
    return refused;
}

// Passes a minute apart from a clear screen, each one's screen and points.
std::vector<DrawnPass> runPasses(int16_t view, int16_t trails, ShownObjects& shown,
                                 const CatalogueObject& head,
                                 void (*draw)(const ViewFrame&, ShownObjects&, int16_t)) {
    startTestScreen();
    gatherShownObjects(shown, &head);
    std::vector<DrawnPass> passes;
    for (int minute = 0; minute < 4; ++minute) {
        const DateTime moment{6, 15, 1994, 3, int16_t(30 + minute), 0};
        const ViewFrame f =
            viewFrame(ViewSetup{.view = view,
                                .place = GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21},
                                .dayNumber = dayNumber(moment),
                                .greenwichHours = decimalHours(3, 30 + minute, 0),
                                .viewDirectionDeg = 180,
                                .window = SkyWindow{11, 5, 40, -20}});
        draw(f, shown, trails);
        passes.push_back({screenPixels(), shown.points, refusedObjects(f, shown)});
    }
    return passes;
}

bool samePoints(const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

TEST(ShownObjectDrawingTest, DrawsADenseMovingSkyAsPlottingEachObjectDoes) {
    CatalogueObject head;
    const std::vector<CatalogueObject> objects = denseSky(head);
    ShownObjects shown;
    for (int16_t view : {HorizonView, ZenithView, SkyMapView}) {
        for (int16_t trails : {int16_t(0), int16_t(1)}) {
            const std::vector<DrawnPass> want = runPasses(view, trails, shown, head, drawOneByOne);
            const std::vector<DrawnPass> got = runPasses(view, trails, shown, head, drawBySweep);
            for (size_t pass = 0; pass < want.size(); ++pass) {
                EXPECT_TRUE(got[pass].screen == want[pass].screen)
                    << "view " << view << ", trails " << trails << ", pass " << pass;
                EXPECT_TRUE(samePoints(got[pass].points, want[pass].points))
                    << "view " << view << ", trails " << trails << ", pass " << pass;
            }
            // Stars are refused on lit pixels with trails off only, and enough to try the rule.
            if (trails)
                EXPECT_EQ(want.back().refused, 0u) << "view " << view;
            else
                EXPECT_GT(want.back().refused, objects.size() / 50) << "view " << view;
        }
    }
}

}  // namespace
