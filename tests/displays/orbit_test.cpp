// The solar orbit displays: the scale keys and their limits in both views,
// bodies placed by the orbit projections and erased as they move (or left as
// trails), the time line's places under trails, the empty screen with every
// body off, and leaving.
#include <gtest/gtest.h>

#include "../devices/test_chord.h"
#include "../sky/sky_test_screen.h"
#include "astro/calendar.h"
#include "astro/clock_stepping.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "devices/object_colours.h"
#include "displays/orbits.h"
#include "platform/keyboard.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

class OrbitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
        savedComets = testCatalogue().comets;
        testCatalogue().comets = nullptr;
        edgeScale = kEdgeOrbitScaleStart;
        for (int16_t& b : showBody) b = 1;
        request.showBody = showBody;
        request.timeZone = 6;
        request.moment = DateTime{6, 16, 1994, 3, 30, 0};
        request.updateMode = 4;  // a day a pass: the moment never comes from the clock
        request.updateRate = 1;
        request.topOrbitScale = &settings.orbitScale;
        request.edgeOrbitScale = &edgeScale;
    }
    void TearDown() override {
        testCatalogue().comets = savedComets;
        plat::keys::clearKeys();
    }
    static void passes(OrbitLoop& loop, int count) {
        for (int i = 0; i < count && !loop.leaving; ++i) runOrbitPass(loop);
    }
    // Where a body stands in the view at the loop's last pass.
    static ScreenPoint bodyPoint(const OrbitLoop& loop, int body, DayNumber d) {
        double l = 0, r = 0, lambda = 0, beta = 0, phase = 0, height = 0;
        planetOrbitPosition(d, body, l, r);
        if (!loop.edge)
            return projectOrbitTop(skyStyleOf(settings), l, r, *loop.scale, PlotSymbol{.trails = 1});
        if (body != Earth) planetPosition(d, body, lambda, beta, phase, height);
        return projectOrbitEdge(skyStyleOf(settings), l, r, height, *loop.scale, PlotSymbol{.trails = 1});
    }

    CometRecord* savedComets = nullptr;
    int16_t showBody[kBodyCount] = {};
    OrbitDisplayRequest request;
    int16_t edgeScale = kEdgeOrbitScaleStart;
};

// Lit pixels in the rows below the time line and above the status lines.
int litInsideTheView() {
    int lit = 0;
    for (int y = 12; y < 470; ++y)
        for (int x = 0; x <= 639; ++x) lit += pixelAt(x, y) != 0;
    return lit;
}

TEST_F(OrbitTest, ScaleKeysKeepTheirLimitsInBothViews) {
    struct Case {
        const char* label;
        bool edge;
        int16_t start;
        InputEvent input;
        int16_t after;
        bool passGoesOn;
    };
    const Case cases[] = {
        {"+ narrows the span", false, 21, keyInput('+'), 20, false},
        {"+ at 1 does nothing", false, 1, keyInput('+'), 1, true},
        {"left-centre chord is +", true, 4, chordInput(kChordLeftCentre), 3, false},
        {"- widens the span", false, 21, keyInput('-'), 22, false},
        {"- at 1500 does nothing", true, 1500, keyInput('-'), 1500, true},
        {"centre-right chord is -", false, 1499, chordInput(kChordCentreRight), 1500, false},
        {"* at 1495 passes 1500", false, 1495, keyInput('*'), 1505, false},
        {"* at 1500 does nothing", true, 1500, keyInput('*'), 1500, true},
        {"R resets the top view to 21", false, 300, keyInput('R'), 21, true},
        {"r resets the edge-on view to 4", true, 300, keyInput('r'), 4, true},
        {"all three buttons reset", true, 9, chordInput(kChordAll), 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OrbitLoop loop(request, c.edge);
        *loop.scale = c.start;
        EXPECT_EQ(actOnOrbitInput(loop, c.input), c.passGoesOn);
        EXPECT_EQ(*loop.scale, c.after);
    }
}

TEST_F(OrbitTest, PickInTheTopViewPauseEdgeOn) {
    OrbitLoop top(request, false);
    EXPECT_TRUE(actOnOrbitInput(top, keyInput('p')));
    EXPECT_TRUE(top.pickPending);
    OrbitLoop edge(request, true);
    EXPECT_TRUE(actOnOrbitInput(edge, chordInput(kChordLeft)));  // the left button does nothing edge on
    EXPECT_FALSE(edge.pickPending);
    plat::keys::pushKey('x');  // the key that ends the pause
    EXPECT_TRUE(actOnOrbitInput(edge, keyInput('P')));
    EXPECT_FALSE(edge.pickPending);
    EXPECT_FALSE(plat::keys::keyQueued());
}

TEST_F(OrbitTest, TopViewKeepsItsScaleInTheSettingsAndEdgeOnViewItsOwn) {
    settings.orbitScale = 30;
    OrbitLoop top(request, false);
    actOnOrbitInput(top, keyInput('-'));
    OrbitLoop edge(request, true);
    actOnOrbitInput(edge, keyInput('+'));
    EXPECT_EQ(settings.orbitScale, 31);
    EXPECT_EQ(edgeScale, 3);
}

TEST_F(OrbitTest, ScaleTheKeysCannotReachBecomesTheStartScale) {
    const struct { int16_t saved, after; } cases[] = {{0, 21}, {-7, 21}, {1510, 21}, {1, 1}, {1509, 1509}};
    for (const auto& c : cases) {
        settings.orbitScale = c.saved;
        OrbitLoop loop(request, false);
        keepScaleInRange(loop);
        EXPECT_EQ(settings.orbitScale, c.after) << c.saved;
    }
    edgeScale = 0;
    OrbitLoop edge(request, true);
    keepScaleInRange(edge);
    EXPECT_EQ(edgeScale, 4);
}

TEST_F(OrbitTest, BodiesMoveWithoutLeavingASmearUnlessTrailsAreOn) {
    for (bool edge : {false, true}) {
        for (int16_t trails : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << (edge ? "edge-on" : "top") << " trails " << trails);
            request.trails = trails;
            request.updateRate = 40;  // forty days a pass: Mercury moves far
            OrbitLoop loop(request, edge);
            redrawOrbitScreen(loop);
            passes(loop, 1);
            const ScreenPoint first = bodyPoint(loop, Mercury, loop.dayNumber);
            ASSERT_EQ(first.x, loop.bodyPoints[Mercury].x);
            ASSERT_EQ(first.y, loop.bodyPoints[Mercury].y);
            EXPECT_FALSE(litAround(first.x, first.y, 1).empty());
            passes(loop, 1);
            const ScreenPoint second = bodyPoint(loop, Mercury, loop.dayNumber);
            EXPECT_FALSE(litAround(second.x, second.y, 1).empty());
            EXPECT_EQ(litAround(first.x, first.y, 1).empty(), trails == 0);
        }
    }
}

// A body drawn at x = -1 shows its right arm at x = 0; the stored point
// (-1, y) must not be taken for "not drawn", or that arm would stay behind.
TEST_F(OrbitTest, BodyDrawnAtXMinusOneIsErasedWhenItMoves) {
    for (int16_t& b : showBody) b = 0;
    showBody[Mars] = 1;
    request.showComets = 0;
    // The moment, in ten-minute steps from 1994, when Mars at scale 2 stands
    // at x = -1 on a row of the screen.
    DateTime m{1, 1, 1994, 0, 0, 0};
    ScreenPoint p;
    for (int step = 0; step < 2 * 366 * 24 * 6; ++step, stepClock(m, 2, 10)) {
        double l = 0, r = 0;
        planetOrbitPosition(dayNumber(m), Mars, l, r);
        p = projectOrbitTop(skyStyleOf(settings), l, r, 2, PlotSymbol{.trails = 1});
        if (p.x == -1 && p.y >= 1 && p.y < 479) break;
    }
    ASSERT_EQ(p.x, -1);
    request.moment = m;
    request.updateRate = 20;  // twenty days a pass
    OrbitLoop loop(request, false);
    *loop.scale = 2;
    redrawOrbitScreen(loop);
    passes(loop, 1);
    ASSERT_EQ(pixelAt(0, p.y), objectColour(0, Mars));
    passes(loop, 1);
    EXPECT_EQ(pixelAt(0, p.y), 0);
}

TEST_F(OrbitTest, EdgeOnViewPutsTheEarthOnThePlaneAndPlutoOffIt) {
    OrbitLoop loop(request, true);
    redrawOrbitScreen(loop);
    passes(loop, 1);
    EXPECT_EQ(loop.bodyPoints[Earth].y, 479 / 2);
    EXPECT_EQ(loop.bodyPoints[Sun].y, -1);  // the Sun is drawn anew each pass, never remembered
    double l = 0, r = 0, lambda = 0, beta = 0, phase = 0, height = 0;
    planetPosition(loop.dayNumber, Pluto, lambda, beta, phase, height);
    planetOrbitPosition(loop.dayNumber, Pluto, l, r);
    EXPECT_GT(std::abs(height), 1.0);  // Pluto in 1994 stands well off the ecliptic
    EXPECT_EQ(loop.bodyPoints[Pluto].y, static_cast<int16_t>(479 / 2.0 - 639 * height / 4));
}

TEST_F(OrbitTest, WithEverythingOffOnlyTheStatusLinesAndTheLabelShow) {
    for (int16_t& b : showBody) b = 0;
    request.showComets = 0;
    OrbitLoop loop(request, false);
    redrawOrbitScreen(loop);
    passes(loop, 2);
    EXPECT_EQ(litInsideTheView(), 0);
    EXPECT_FALSE(litAround(319, 4, 4).empty());  // the time line
    EXPECT_FALSE(litAround(8, 4, 4).empty());    // the scale label
}

TEST_F(OrbitTest, TrailsToggleClearsTheScreenAndStartsTheTimeAtPlaceOne) {
    OrbitLoop loop(request, false);
    redrawOrbitScreen(loop);
    passes(loop, 1);
    ASSERT_GT(litInsideTheView(), 0);
    EXPECT_TRUE(actOnOrbitInput(loop, keyInput('t')));
    EXPECT_EQ(loop.request.trails, 1);
    EXPECT_EQ(litInsideTheView(), 0);
    passes(loop, 3);
    // Place 1 (5/16 of the width) keeps the first time; place 3 (11/16) shows the latest.
    auto litNear = [](int x) {
        int lit = 0;
        for (int dx = -20; dx <= 20; ++dx)
            for (int y = 0; y < 5; ++y) lit += pixelAt(x + dx, y) != 0;
        return lit;
    };
    EXPECT_GT(litNear(639 * 5 / 16 - 60), 0);
    EXPECT_GT(litNear(639 * 11 / 16 + 60), 0);
}

TEST_F(OrbitTest, EscapeAndTheLeftRightChordLeaveOnAClearScreen) {
    for (bool chord : {false, true}) {
        OrbitLoop loop(request, true);
        redrawOrbitScreen(loop);
        passes(loop, 1);
        if (chord)
            clickChord(kChordLeftRight);
        else
            plat::keys::pushKey(plat::keys::kEscape);
        passes(loop, 5);
        removeTestMouse();
        EXPECT_TRUE(loop.leaving);
        EXPECT_EQ(litCount(), 0);
        EXPECT_EQ(loop.bodyPoints[Earth].x, -1);
    }
}

}  // namespace
