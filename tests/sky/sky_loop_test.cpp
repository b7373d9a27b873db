// The sky display loop: keys and their refusals, the pending flags, the
// time line's places under trails, stepping, and objects that move without
// leaving a smear.
#include "sky/sky_loop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../devices/test_chord.h"
#include "catalogue/catalogue_files.h"
#include "platform/keyboard.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

// A small catalogue: a few medium stars spread over the sky.
class SkyLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
        savedComets = testCatalogue().comets;
        testCatalogue().comets = nullptr;
        CatalogueObject* last = &head;
        for (int i = 0; i < kStars; ++i) {
            CatalogueObject& o = stars[i];
            o = CatalogueObject{};
            o.index = i;
            o.kind = 12;
            o.rightAscension = static_cast<float>(i * 24.0 / kStars);
            o.declination = static_cast<float>(20 + 5 * (i % 9));
            o.magnitude = 3;
            last->next = &o;
            last = &o;
        }
        last->next = nullptr;
        for (int16_t& b : showBody) b = 0;
        request.view = HorizonView;
        request.catalogue = &held.catalogue;
        request.showBody = showBody;
        request.place = GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21};
        request.viewDirection = &viewDirection;
        request.timeZone = 6;
        request.moment = DateTime{6, 16, 1994, 3, 30, 0};
        request.updateMode = 0;
    }
    void TearDown() override {
        testCatalogue().comets = savedComets;
        plat::keys::clearKeys();
        removeTestMouse();  // later tests run without a mouse
    }
    // Runs passes until the keys are used up (and one more).
    void runPasses(SkyLoop& loop, int passes) {
        for (int i = 0; i < passes && !loop.leaving; ++i) runSkyPass(loop);
    }

    static constexpr int kStars = 40;
    BorrowedCatalogue held;
    CatalogueObject& head = held.catalogue.list;
    CatalogueObject stars[kStars];
    CometRecord* savedComets = nullptr;
    int16_t showBody[kBodyCount] = {};
    double viewDirection = 180;
    SkyWindow window{8, 2, 30, -30};
    SkyDisplayRequest request;
};

TEST_F(SkyLoopTest, ArrowsTurnTheHorizonViewAroundTheCompass) {
    viewDirection = 0;
    SkyLoop loop(request);
    runPasses(loop, 1);
    plat::keys::pushExtendedKey(plat::keys::kScanLeft);
    runPasses(loop, 3);
    EXPECT_DOUBLE_EQ(viewDirection, 315);
    plat::keys::pushExtendedKey(plat::keys::kScanRight);
    runPasses(loop, 3);
    EXPECT_DOUBLE_EQ(viewDirection, 0);
    plat::keys::pushKey('K');  // the capital letter with the left arrow's code
    runPasses(loop, 3);
    EXPECT_DOUBLE_EQ(viewDirection, 315);
}

TEST_F(SkyLoopTest, PickPendingRefusesViewChangesAndPickModeRunsAtTheEndOfThePass) {
    SkyLoop loop(request);
    runPasses(loop, 1);
    plat::keys::pushKey('p');
    plat::keys::pushExtendedKey(plat::keys::kScanLeft);
    plat::keys::pushKey('t');
    plat::keys::pushKey(27);  // leaves pick mode at the end of the pass
    runSkyPass(loop);
    EXPECT_DOUBLE_EQ(viewDirection, 180) << "the arrow is refused while pick mode is pending";
    EXPECT_EQ(request.trails, 0) << "so is the trails toggle";
    EXPECT_FALSE(loop.pickPending);
    EXPECT_FALSE(loop.redraw);
}

TEST_F(SkyLoopTest, MapKeysDoNothingInTheHorizonView) {
    SkyLoop loop(request);
    runPasses(loop, 1);
    for (int code : {int('+'), int('-'), int('m'), 7}) plat::keys::pushKey(code);  // 7: Ctrl-G is no chord
    plat::keys::pushExtendedKey(plat::keys::kScanUp);
    plat::keys::pushExtendedKey(plat::keys::kScanDown);
    const std::vector<uint8_t> before = screenPixels();
    runSkyPass(loop);
    clickChord(7);
    runSkyPass(loop);
    EXPECT_FALSE(loop.redraw);
    EXPECT_FALSE(loop.panChordsSwapped);
    EXPECT_DOUBLE_EQ(viewDirection, 180);
    EXPECT_TRUE(screenPixels() == before);
}

TEST_F(SkyLoopTest, EscapeInTheMiddleOfAPassLeavesWithAClearScreen) {
    SkyLoop loop(request);
    runPasses(loop, 1);
    ASSERT_GT(litCount(), 0);
    plat::keys::pushKey(27);
    runSkyPass(loop);
    EXPECT_TRUE(loop.leaving);
    EXPECT_EQ(litCount(), 0);
}

TEST_F(SkyLoopTest, SkyMapKeysChangeTheWindowAndRedraw) {
    request.view = SkyMapView;
    request.window = &window;
    SkyLoop loop(request);
    startSkyLoop(loop);
    runPasses(loop, 1);
    // Each key acts in one pass; the next pass redraws, discarding waiting keys.
    auto press = [&](int code) {
        plat::keys::pushKey(code);
        runPasses(loop, 2);
    };
    press('+');
    EXPECT_NEAR(window.decTop, 24, 1e-9);
    press('m');
    EXPECT_DOUBLE_EQ(window.raLeft, 23.99);
    press('m');
    EXPECT_NEAR(window.decTop, 24, 1e-9) << "back to the zoomed window";
    clickChord(7);
    runPasses(loop, 1);
    EXPECT_TRUE(loop.panChordsSwapped) << "the three-button chord swaps the pan directions";
    const double top = window.decTop;
    clickChord(5);
    runPasses(loop, 2);
    EXPECT_GT(window.decTop, top) << "the left-centre chord now pans up";
}

TEST_F(SkyLoopTest, RedrawDiscardsWaitingKeys) {
    SkyLoop loop(request);
    runPasses(loop, 1);
    // 't' stops the object loop, the pass's last poll takes one 'K' (left),
    // and the next pass's redraw discards the other.
    plat::keys::pushKey('t');
    plat::keys::pushKey('K');
    plat::keys::pushKey('K');
    runPasses(loop, 2);
    EXPECT_EQ(request.trails, 1);
    EXPECT_DOUBLE_EQ(viewDirection, 135);
}

TEST_F(SkyLoopTest, PanningLeavesNothingOfAnEdgeSymbolOnTheFrame) {
    // One enlarged bright star just inside the left edge: its arm reaches
    // over the rectangle (x 76) to x 75.
    stars[0].kind = 11;
    stars[0].rightAscension = 7.985f;
    stars[0].declination = 0;
    stars[0].next = nullptr;
    request.view = SkyMapView;
    request.window = &window;
    request.enlargedStars = 1;
    SkyLoop loop(request);
    startSkyLoop(loop);
    runPasses(loop, 1);
    ASSERT_EQ(drawnPoint(loop.shown, &stars[0]).x, 77);
    ASSERT_NE(pixelAt(75, 229), 0);
    plat::keys::pushExtendedKey(plat::keys::kScanLeft);
    runPasses(loop, 4);
    EXPECT_EQ(pixelAt(75, 229), 0) << "the arm outside the map is gone";
    EXPECT_EQ(pixelAt(76, 229), 8) << "the rectangle is whole again";
    EXPECT_NE(drawnPoint(loop.shown, &stars[0]).x, 77);
}

// Regression: turning trails on skipped the edge erase, because it looked at
// the new trails switch rather than the one the symbols were drawn under.
TEST_F(SkyLoopTest, TurningTrailsOnLeavesNothingOfAnEdgeSymbolOnTheFrame) {
    stars[0].kind = 11;
    stars[0].rightAscension = 7.985f;
    stars[0].declination = 0;
    stars[0].next = nullptr;
    request.view = SkyMapView;
    request.window = &window;
    request.enlargedStars = 1;
    SkyLoop loop(request);
    startSkyLoop(loop);
    runPasses(loop, 1);
    ASSERT_EQ(drawnPoint(loop.shown, &stars[0]).x, 77);
    // The star moves to the middle of the map, so only the redraw's erase
    // can clear its old image at the edge.
    plat::keys::pushKey('t');
    stars[0].rightAscension = 5;
    runPasses(loop, 2);
    ASSERT_EQ(request.trails, 1);
    EXPECT_EQ(pixelAt(75, 229), 0) << "the arm outside the map is gone";
    EXPECT_EQ(pixelAt(76, 229), 8) << "the rectangle is whole again";
}

TEST_F(SkyLoopTest, BodyDrawnOnlyWhenItsSwitchIsExactlyOne) {
    request.view = SkyMapView;
    window = SkyWindow{23.99, 0, 180, -180};
    request.window = &window;
    showBody[Sun] = 2;
    showBody[Moon] = 1;
    SkyLoop loop(request);
    startSkyLoop(loop);
    runPasses(loop, 2);
    EXPECT_EQ(loop.bodyPoints[Sun].x, -1);
    EXPECT_NE(loop.bodyPoints[Moon].x, -1);
}

// Whether anything is lit in the top 10 rows within 20 pixels of x.
bool timeTextNear(int x) {
    for (int y = 0; y < 10; ++y)
        for (int dx = -20; dx <= 20; ++dx)
            if (pixelAt(x + dx, y) != 0) return true;
    return false;
}

TEST_F(SkyLoopTest, TrailsKeepTheFirstTimeLineAndStepTheCopyOfTheMoment) {
    request.trails = 1;
    request.updateMode = 2;
    request.updateRate = 5;
    SkyLoop loop(request);
    runPasses(loop, 3);
    EXPECT_TRUE(timeTextNear(120)) << "the first time line stays at place 1";
    EXPECT_TRUE(timeTextNear(520)) << "later ones at place 3";
    EXPECT_EQ(request.moment.hour, 3);
    EXPECT_EQ(request.moment.minute, 45) << "three passes of five minutes";
}

TEST_F(SkyLoopTest, MovingStarsLeaveNoSmear) {
    request.view = ZenithView;
    settings.zenithViewAngle = 10;
    request.updateMode = 3;  // an hour a pass: the stars wheel round the pole
    SkyLoop loop(request);
    runPasses(loop, 12);
    // Inside the rim only the stars stand, one pixel each, at their stored points.
    int drawn = 0;
    for (const ScreenPoint& p : loop.shown.points)
        if (p.x != -1) {
            ++drawn;
            EXPECT_NE(pixelAt(p.x, p.y), 0);
        }
    int lit = 0;
    for (int y = 239 - 150; y <= 239 + 150; ++y)
        for (int x = 319 - 150; x <= 319 + 150; ++x) lit += pixelAt(x, y) != 0;
    EXPECT_GT(drawn, 5);
    int inside = 0;
    for (const ScreenPoint& p : loop.shown.points)
        if (p.x != -1 && std::abs(p.x - 319) <= 150 && std::abs(p.y - 239) <= 150) ++inside;
    EXPECT_EQ(lit, inside);
}

}  // namespace
