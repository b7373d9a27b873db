// Jupiter's moons: the moons' places (the epoch, the tilt, hiding behind
// Jupiter), the zoom and tilt keys with their limits, the labels, and moons
// that move without leaving a smear unless trails are on.
#include "displays/jupiter_moons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "../sky/sky_test_screen.h"
#include "astro/calendar.h"
#include "platform/keyboard.h"

namespace {

class JupiterMoonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
        request.view = &view;
        request.timeZone = 6;
        request.moment = DateTime{6, 16, 1994, 3, 30, 0};
        request.updateMode = 3;  // an hour a pass: the moment never comes from the clock
        request.updateRate = 1;
    }
    void TearDown() override { plat::keys::clearKeys(); }
    JupiterView view;
    JupiterMoonsRequest request;
};

TEST_F(JupiterMoonsTest, AtTheEpochIoStandsRightOfCentre) {
    EXPECT_DOUBLE_EQ(jupiterMoonEpoch(), 1461.0);
    const double j = 639.0 / 50;
    const MoonPlace io = moonPlace(view, 0, jupiterMoonEpoch());
    const double orbit = 421700.0 / 143800;  // Io's orbit radius in Jupiter diameters
    EXPECT_EQ(io.point.x, 319 + static_cast<int>(std::sin(0.8533) * orbit * j));
    EXPECT_EQ(io.point.y, 239 + static_cast<int>(static_cast<int>(std::cos(0.8533) * orbit * j) * 0.2));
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
        double theta;  // radians: 0 behind Jupiter, pi nearest the viewer
        bool onCentreRow;
        bool hidden;
    };
    const Case cases[] = {
        {"edge on, far side behind the disc", 0, 0.0, true, true},
        {"edge on, near side across the disc", 0, 3.1415926, true, false},
        {"edge on, far side beside the disc", 0, 3.1415926 / 2 - 0.2, true, false},
        {"tilt 0.09 still hides", 0.09, 0.0, false, true},
        {"tilt 0.1 shows the far side", 0.1, 0.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        view.tilt = c.tilt;
        const MoonPlace p = moonPlace(view, 2, dayAtAngle(2, c.theta));
        EXPECT_EQ(p.hidden, c.hidden);
        EXPECT_EQ(p.point.y == 239, c.onCentreRow);
    }
}

TEST_F(JupiterMoonsTest, AtTiltOneTheOrbitsAreCircles) {
    view.tilt = 1;
    const double r = 639.0 / 50 * 1882709 / 143800;  // Callisto's orbit in pixels
    for (double theta : {0.3, 1.2, 2.5, 4.0, 5.5}) {
        const MoonPlace p = moonPlace(view, 3, dayAtAngle(3, theta));
        EXPECT_NEAR(std::hypot(p.point.x - 319, p.point.y - 239), r, 1.5) << theta;
    }
}

// Regression: the moons were drawn twice as far from the disc as they are
// (the table's radii were in Jupiter radii, read as diameters). Io's orbit
// is about 421,700 km across a disc of 143,800 km: its greatest elongation
// is some 5.9 disc radii, Callisto's some 26.
TEST_F(JupiterMoonsTest, MoonsAreDrawnTwiceAsFarFromTheDiscAsTheyAre) {
    view.zoom = 10;  // a large disc, so that pixels measure finely
    const double discRadius = jupiterDiameterPixels(view) / 2;
    const double expectedRadii[kJupiterMoonCount] = {5.86, 9.33, 14.89, 26.19};
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
        int greatest = 0;
        for (int step = 0; step < 720; ++step) {
            const MoonPlace p = moonPlace(view, moon, dayAtAngle(moon, step * 3.1415926 / 360));
            greatest = std::max(greatest, std::abs(p.point.x - graphicsState().maxX / 2));
        }
        EXPECT_NEAR(greatest / discRadius, expectedRadii[moon], 0.05) << jupiterMoons[moon].name;
    }
}

// Reference offsets of 1984..1995 from an independent modern theory
// (tests/displays/data/jupiter_moon_offsets.txt, from astronomy-engine by
// tools/ephemeris_reference/make_reference.mjs (mode elongations)). The display shows the
// moons as an inverting telescope does: east to the right, the far side of
// the orbits below the disc. The periodic model keeps each moon within some
// 20 degrees of its place along the orbit (as seen from the Earth rather
// than from the Sun, the phases swing by up to 18 degrees over a year).
TEST_F(JupiterMoonsTest, MoonsStandWhereTheReferenceHasThem) {
    view.zoom = 10;
    view.tilt = 1;
    const double kmPerPixel = 143800 / jupiterDiameterPixels(view);
    std::ifstream in(std::string(CELOVINE_SOURCE_DIR) + "/tests/displays/data/jupiter_moon_offsets.txt");
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string date;
        int year = 0, month = 0, day = 0;
        fields >> date;
        std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day);
        const DayNumber d = dayNumber(month, day, year, 0, 0, 0);
        for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
            double eastKm = 0, towardKm = 0;
            fields >> eastKm >> towardKm;
            const double orbitKm = std::hypot(eastKm, towardKm);
            const MoonPlace p = moonPlace(view, moon, d);
            const double acrossKm = (p.point.x - graphicsState().maxX / 2) * kmPerPixel;
            const double downKm = (p.point.y - graphicsState().maxY / 2) * kmPerPixel;
            EXPECT_LT(std::hypot(acrossKm - eastKm, downKm + towardKm), 0.35 * orbitKm)
                << jupiterMoons[moon].name << " on " << date;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 28);
}

// Edge on, a moon is hidden only while it passes behind the disc: reference
// dates on which a moon stood within Jupiter's half-width, behind the disc or
// in front of it.
TEST_F(JupiterMoonsTest, OnlyAMoonBehindTheDiscIsHidden) {
    view.tilt = 0;
    const struct {
        const char* date;
        int16_t month, day, year;
        int moon;
        bool behind;
    } cases[] = {
        {"1984-01-15", 1, 15, 1984, 1, true}, {"1986-07-01", 7, 1, 1986, 0, true},
        {"1988-03-15", 3, 15, 1988, 0, true}, {"1989-01-01", 1, 1, 1989, 0, true},
        {"1990-09-01", 9, 1, 1990, 0, false}, {"1994-11-01", 11, 1, 1994, 0, false},
    };
    for (const auto& c : cases) {
        const MoonPlace p = moonPlace(view, c.moon, dayNumber(c.month, c.day, c.year, 0, 0, 0));
        EXPECT_LE(std::abs(p.point.x - graphicsState().maxX / 2), jupiterDiameterPixels(view) / 2) << c.date;
        EXPECT_EQ(p.hidden, c.behind) << jupiterMoons[c.moon].name << " on " << c.date;
    }
}

TEST_F(JupiterMoonsTest, ZoomKeysStopAtTheirLimits) {
    JupiterLoop loop(request);
    int presses = 0;
    while (view.zoom >= 2 && presses < 100) {
        EXPECT_FALSE(actOnJupiterInput(loop, keyInput('+')));
        ++presses;
    }
    EXPECT_LT(view.zoom, 2);
    EXPECT_TRUE(actOnJupiterInput(loop, keyInput('+')));  // below twice Jupiter's diameter: nothing
    const double narrowest = view.zoom;
    EXPECT_TRUE(actOnJupiterInput(loop, chordInput(kChordLeftCentre)));
    EXPECT_DOUBLE_EQ(view.zoom, narrowest);
    for (InputEvent input : {keyInput('-'), keyInput('*'), chordInput(kChordCentreRight)}) {
        view.zoom = 140;
        while (view.zoom < 150) EXPECT_FALSE(actOnJupiterInput(loop, input));
        const double widest = view.zoom;  // the last step may pass 150
        EXPECT_TRUE(actOnJupiterInput(loop, input));
        EXPECT_DOUBLE_EQ(view.zoom, widest);
    }
    actOnJupiterInput(loop, keyInput('r'));
    EXPECT_DOUBLE_EQ(view.zoom, kMoonZoomStart);
}

TEST_F(JupiterMoonsTest, TiltKeysAndTheirLabel) {
    struct Case {
        const char* label;
        double start;
        InputEvent input;
        double after;
        const char* text;
    };
    const Case cases[] = {
        {"the start value", 0.2, {}, 0.2, "Tilt:18\370"},
        {"up from 0.2", 0.2, extendedInput(plat::keys::kScanUp), 0.3, "Tilt:27\370"},
        {"the left button is up", 0.5, chordInput(kChordLeft), 0.6, "Tilt:54\370"},
        {"up from 1 stays 1", 1.0, keyInput('H'), 1.0, "Tilt:90\370"},
        {"down from 0.1 clears the residue", 0.1, extendedInput(plat::keys::kScanDown), 0.0, "Tilt:0\370"},
        {"down from 0 stays 0", 0.0, chordInput(kChordRight), 0.0, "Tilt:0\370"},
        {"P is down", 0.5, keyInput('P'), 0.4, "Tilt:36\370"},
    };
    JupiterLoop loop(request);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        view.tilt = c.start;
        actOnJupiterInput(loop, c.input);
        EXPECT_NEAR(view.tilt, c.after, 1e-9);
        char text[32];
        formatTilt(view, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(JupiterMoonsTest, FieldWidthLabel) {
    char text[32];
    formatFieldWidth(view, text, sizeof text);
    EXPECT_STREQ(text, "7.190E+6 Km");
    view.zoom = 150;
    formatFieldWidth(view, text, sizeof text);
    EXPECT_STREQ(text, "21.570E+6 Km");
}

TEST_F(JupiterMoonsTest, FrameShowsTheFilledDiscAndTheOrbitsWhenAsked) {
    JupiterLoop loop(request);
    drawJupiterFrame(loop);
    EXPECT_EQ(pixelAt(319, 239), objectColour(0, Jupiter));
    const int callistoRight = 319 + static_cast<int>(639.0 / 50 * 1882709 / 143800);
    EXPECT_EQ(pixelAt(callistoRight, 239), 8);
    actOnJupiterInput(loop, keyInput('o'));
    EXPECT_FALSE(view.orbitsShown);
    EXPECT_EQ(pixelAt(callistoRight, 239), 0);
    view.tilt = 0;
    actOnJupiterInput(loop, keyInput('O'));
    for (int x = 319 + 10; x < callistoRight; x += 17)
        EXPECT_EQ(pixelAt(x, 239), 8) << x;  // orbits as a line
}

TEST_F(JupiterMoonsTest, MoonsMoveWithoutASmearUnlessTrailsAreOn) {
    view.orbitsShown = false;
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

namespace {

// The accurate model's moons stand on the same side of Jupiter as the
// periodic model's, which holds within a few degrees of the true phases from
// 1984 to 1995: mirrored or misplaced, their distances would not agree.
TEST_F(JupiterMoonsTest, AccurateMoonsStandWhereThePeriodicOnesDo) {
    double apart = 0, out = 0;
    for (DayNumber d = 1500.25; d < 5500; d += 97.3) {
        for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
            const MoonPlace periodic = moonPlace(view, moon, d);
            const MoonPlace accurate = moonPlace(view, moon, d, EphemerisModel::Accurate);
            apart += std::abs(accurate.point.x - periodic.point.x);
            out += std::abs(periodic.point.x - 319);
        }
    }
    EXPECT_LT(apart, 0.2 * out);
}

}  // namespace
