// Zoom, pan and full-map arithmetic of the sky-map window.
#include "sky/window_changes.h"

#include <gtest/gtest.h>

namespace {

// A row applies change to a copy of before, then checks the returned flag against changed and the
// four edges against after. A refused change returns false and must leave the edges alone, so such
// rows repeat before as after.
struct WindowCase {
    const char* label;
    bool (*change)(SkyWindow&);
    SkyWindow before;
    bool changed;
    SkyWindow after;
};

// Each zoom moves every edge by a tenth of the window's span, each pan by a fifth. For {8, 2, 30,
// -30} the spans are 6h and 60 degrees, so zooming out adds 0.6h and 6 degrees a side and panning
// left adds 1.2h to both hour edges. Hours wrap at 24: 0.1 - 0.29 gives 23.81.
const WindowCase kWindowCases[] = {
    {"zoom out", zoomOut, {8, 2, 30, -30}, true, {8.6, 1.4, 36, -36}},
    {"zoom out across 0h", zoomOut, {1, 23, 10, -10}, true, {1.2, 22.8, 12, -12}},
    {"zoom out wraps raRight below 0", zoomOut, {3, 0.1, 10, -10}, true, {3.29, 23.81, 12, -12}},
    {"zoom out refused at the pole", zoomOut, {10, 6, 85, 25}, false, {10, 6, 85, 25}},
    {"zoom out refused for the full map", zoomOut, {23.99, 0, 180, -180}, false, {23.99, 0, 180, -180}},
    {"zoom in", zoomIn, {8, 2, 30, -30}, true, {7.4, 2.6, 24, -24}},
    {"zoom in wraps raLeft below 0", zoomIn, {0.1, 22, 10, -10}, true, {23.89, 22.21, 8, -8}},
    {"zoom in stops at half a degree", zoomIn, {5.1, 5, 0.25, -0.25}, false, {5.1, 5, 0.25, -0.25}},
    {"pan left", panLeft, {8, 2, 30, -30}, true, {9.2, 3.2, 30, -30}},
    {"pan left past 24h", panLeft, {23, 17, 30, -30}, true, {0.2, 18.2, 30, -30}},
    {"pan right past 0h", panRight, {8, 0.5, 30, -30}, true, {6.5, 23, 30, -30}},
    {"pan up", panUp, {10, 5, 20, 0}, true, {10, 5, 24, 4}},
    {"pan up over the pole", panUp, {10, 5, 88, 68}, true, {10, 5, 90, 70}},
    {"pan down under the pole", panDown, {10, 5, -68, -88}, true, {10, 5, -70, -90}},
    {"pan down", panDown, {10, 5, 20, 0}, true, {10, 5, 16, -4}},
};

TEST(SkyWindowTest, ZoomAndPan) {
    for (const WindowCase& c : kWindowCases) {
        SkyWindow w = c.before;
        EXPECT_EQ(c.change(w), c.changed) << c.label;
        // The wrapped and scaled edges are not exact in binary, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(w.raLeft, c.after.raLeft, 1e-9) << c.label;
        EXPECT_NEAR(w.raRight, c.after.raRight, 1e-9) << c.label;
        EXPECT_NEAR(w.decTop, c.after.decTop, 1e-9) << c.label;
        EXPECT_NEAR(w.decBottom, c.after.decBottom, 1e-9) << c.label;
    }
}

TEST(SkyWindowTest, PanUpEndsWithTheTopInItsFirstDegreePastThePole) {
    SkyWindow w{10, 5, 89.5, 20};
    panUp(w);  // top 103.4: 13 whole degrees come off both edges
    EXPECT_GE(w.decTop, 90);
    EXPECT_LT(w.decTop, 91);
    // Both edges lose the same 13 degrees, giving 90.4 and 20.9, so the height survives the
    // correction.
    EXPECT_NEAR(w.decTop - w.decBottom, 69.5, 1e-9);
}

TEST(SkyWindowTest, FullMapToggleReturnsToTheWindow) {
    FullMapToggle toggle;
    SkyWindow w{8, 2, 30, -30};
    // The first press stores the window in toggle and shows the full map; the second restores it,
    // so both presses need the same toggle object.
    toggleFullMap(toggle, w, 1.0);
    EXPECT_DOUBLE_EQ(w.raLeft, 23.99);
    EXPECT_DOUBLE_EQ(w.raRight, 0);
    EXPECT_DOUBLE_EQ(w.decTop, 180);
    EXPECT_DOUBLE_EQ(w.decBottom, -180);
    toggleFullMap(toggle, w, 1.0);
    EXPECT_DOUBLE_EQ(w.raLeft, 8);
    EXPECT_DOUBLE_EQ(w.decTop, 30);
    toggleFullMap(toggle, w, 1.37);
    // The last argument divides the declination limits: 180 / 1.37 puts the top near 131.4.
    EXPECT_NEAR(w.decTop, 180 / 1.37, 1e-9) << "the third press shows the full map again";
    toggleFullMap(toggle, w, 1.37);
    EXPECT_DOUBLE_EQ(w.decBottom, -30) << "the user's window comes back unchanged on tall pixels too";
}

}  // namespace
