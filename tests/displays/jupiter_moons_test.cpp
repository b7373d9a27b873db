// Jupiter's moons: the moons' places (the epoch, the tilt, hiding behind
// Jupiter), the zoom and tilt keys with their limits, the labels, and moons
// that move without leaving a smear unless trails are on.
#include "displays/jupiter_moons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "../sky/sky_test_screen.h"
#include "platform/keyboard.h"

namespace {

class JupiterMoonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
        moonZoom = kMoonZoomStart;
        moonTilt = kMoonTiltStart;
        moonOrbitsShown = true;
        request.timeZone = 6;
        request.moment = DateTime{6, 16, 1994, 3, 30, 0};
        request.updateMode = 3;  // an hour a pass: the moment never comes from the clock
        request.updateRate = 1;
    }
    void TearDown() override { plat::keys::clearKeys(); }
    JupiterMoonsRequest request;
};

TEST_F(JupiterMoonsTest, AtTheEpochIoStandsRightOfCentre) {
    EXPECT_DOUBLE_EQ(jupiterMoonEpoch(), 1461.0);
    const double j = 639.0 / 50;
    const MoonPlace io = moonPlace(0, jupiterMoonEpoch());
    EXPECT_EQ(io.point.x, 319 + static_cast<int>(std::sin(0.8533) * 5.5 * j));
    EXPECT_EQ(io.point.y, 239 + static_cast<int>(static_cast<int>(std::cos(0.8533) * 5.5 * j) * 0.2));
    EXPECT_FALSE(io.hidden);
}

// The day number, after the epoch, at which a moon's angle is theta.
DayNumber dayAtAngle(int moon, double theta) {
    const JupiterMoon& m = jupiterMoons[moon];
    return jupiterMoonEpoch() + (theta - m.epochPhaseRad) * m.periodDays / 6.283185307179586 +
           10 * m.periodDays;
}

TEST_F(JupiterMoonsTest, PlacesAtEachTilt) {
    struct Case {
        const char* label;
        double tilt;
        double theta;  // radians: 0 nearest the viewer, pi behind Jupiter
        bool onCentreRow;
        bool hidden;
    };
    const Case cases[] = {
        {"edge on, far side behind the disc", 0, 3.1415926, true, true},
        {"edge on, near side across the disc", 0, 0.0, true, false},
        {"edge on, far side beside the disc", 0, 3.1415926 / 2 + 0.2, true, false},
        {"tilt 0.09 still hides", 0.09, 3.1415926, false, true},
        {"tilt 0.1 shows the far side", 0.1, 3.1415926, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        moonTilt = c.tilt;
        const MoonPlace p = moonPlace(2, dayAtAngle(2, c.theta));
        EXPECT_EQ(p.hidden, c.hidden);
        EXPECT_EQ(p.point.y == 239, c.onCentreRow);
    }
}

TEST_F(JupiterMoonsTest, AtTiltOneTheOrbitsAreCircles) {
    moonTilt = 1;
    const double r = 639.0 / 50 * 25;  // Callisto's orbit in pixels
    for (double theta : {0.3, 1.2, 2.5, 4.0, 5.5}) {
        const MoonPlace p = moonPlace(3, dayAtAngle(3, theta));
        EXPECT_NEAR(std::hypot(p.point.x - 319, p.point.y - 239), r, 1.5) << theta;
    }
}

TEST_F(JupiterMoonsTest, ZoomKeysStopAtTheirLimits) {
    JupiterLoop loop(request);
    int presses = 0;
    while (moonZoom >= 2 && presses < 100) {
        EXPECT_FALSE(actOnJupiterInput(loop, '+'));
        ++presses;
    }
    EXPECT_LT(moonZoom, 2);
    EXPECT_TRUE(actOnJupiterInput(loop, '+'));  // below twice Jupiter's diameter: nothing
    const double narrowest = moonZoom;
    EXPECT_TRUE(actOnJupiterInput(loop, 5));
    EXPECT_DOUBLE_EQ(moonZoom, narrowest);
    for (int code : {int('-'), int('*'), 6}) {
        moonZoom = 140;
        while (moonZoom < 150) EXPECT_FALSE(actOnJupiterInput(loop, code));
        const double widest = moonZoom;  // the last step may pass 150
        EXPECT_TRUE(actOnJupiterInput(loop, code));
        EXPECT_DOUBLE_EQ(moonZoom, widest);
    }
    actOnJupiterInput(loop, 'r');
    EXPECT_DOUBLE_EQ(moonZoom, kMoonZoomStart);
}

TEST_F(JupiterMoonsTest, TiltKeysAndTheirLabel) {
    struct Case {
        const char* label;
        double start;
        int code;
        double after;
        const char* text;
    };
    const Case cases[] = {
        {"the start value", 0.2, 0, 0.2, "Tilt:18\370"},
        {"up from 0.2", 0.2, 72, 0.3, "Tilt:27\370"},
        {"the left button is up", 0.5, 1, 0.6, "Tilt:54\370"},
        {"up from 1 stays 1", 1.0, 'H', 1.0, "Tilt:90\370"},
        {"down from 0.1 clears the residue", 0.1, 80, 0.0, "Tilt:0\370"},
        {"down from 0 stays 0", 0.0, 2, 0.0, "Tilt:0\370"},
        {"P is down", 0.5, 'P', 0.4, "Tilt:36\370"},
    };
    JupiterLoop loop(request);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        moonTilt = c.start;
        if (c.code) actOnJupiterInput(loop, c.code);
        EXPECT_NEAR(moonTilt, c.after, 1e-9);
        char text[32];
        formatTilt(text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(JupiterMoonsTest, FieldWidthLabel) {
    char text[32];
    formatFieldWidth(text, sizeof text);
    EXPECT_STREQ(text, "7.190E+6 Km");
    moonZoom = 150;
    formatFieldWidth(text, sizeof text);
    EXPECT_STREQ(text, "21.570E+6 Km");
}

TEST_F(JupiterMoonsTest, FrameShowsTheFilledDiscAndTheOrbitsWhenAsked) {
    JupiterLoop loop(request);
    drawJupiterFrame(loop);
    EXPECT_EQ(pixelAt(319, 239), objectColour(0, Jupiter));
    const int callistoRight = 319 + static_cast<int>(639.0 / 50 * 25);
    EXPECT_EQ(pixelAt(callistoRight, 239), 8);
    actOnJupiterInput(loop, 'o');
    EXPECT_FALSE(moonOrbitsShown);
    EXPECT_EQ(pixelAt(callistoRight, 239), 0);
    moonTilt = 0;
    actOnJupiterInput(loop, 'O');
    for (int x = 319 + 10; x < callistoRight; x += 17)
        EXPECT_EQ(pixelAt(x, 239), 8) << x;  // orbits as a line
}

TEST_F(JupiterMoonsTest, MoonsMoveWithoutASmearUnlessTrailsAreOn) {
    moonOrbitsShown = false;
    for (int16_t trails : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "trails " << trails);
        request.trails = trails;
        JupiterLoop loop(request);
        drawJupiterFrame(loop);
        runJupiterPass(loop);
        const ScreenPoint io = loop.moonPoints[0];
        ASSERT_TRUE(loop.moonDrawn[0]);
        const int half = static_cast<int>((639 * (3632.0 / (143800 * 50)) + 7) / 2);
        // A pixel of the diamond's upper left side in Io's colour (under
        // exclusive-or the corners, drawn by two sides, cancel out).
        EXPECT_EQ(pixelAt(io.x - 1, io.y - half + 1), 13);
        for (int i = 0; i < 3; ++i) runJupiterPass(loop);  // three hours on: Io has moved
        ASSERT_NE(loop.moonPoints[0].x, io.x);
        EXPECT_EQ(pixelAt(io.x - 1, io.y - half + 1) != 0, trails == 1);
    }
}

TEST_F(JupiterMoonsTest, EscapeRedrawsTheFrameAndLeaves) {
    JupiterLoop loop(request);
    drawJupiterFrame(loop);
    runJupiterPass(loop);
    plat::keys::pushKey(27);
    runJupiterPass(loop);
    EXPECT_TRUE(loop.leaving);
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) EXPECT_FALSE(loop.moonDrawn[moon]);
    EXPECT_EQ(pixelAt(319, 239), objectColour(0, Jupiter));
}

}  // namespace
