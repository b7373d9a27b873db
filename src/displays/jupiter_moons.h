// Jupiter's moons "as they would appear through a telescope": Jupiter's disc
// at the centre of the screen with Io, Europa, Ganymede and Callisto swinging
// from side to side on circular orbits seen at an adjustable tilt (0 edge on,
// 1 from above Jupiter's pole), moving as the moment advances.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/screen_point.h"
#include "devices/input_event.h"
#include "displays/jupiter_moon_table.h"
#include "sky/status_lines.h"

constexpr double kMoonZoomStart = 50;
constexpr double kMoonTiltStart = 0.2;

// The view, which the keys change: the field width in Jupiter diameters, the
// tilt of the orbits 0..1, and whether the orbits show.
struct JupiterView {
    double zoom = kMoonZoomStart;
    double tilt = kMoonTiltStart;
    bool orbitsShown = true;
};

// What the main loop hands to the display, taken by value.
struct JupiterMoonsRequest {
    int16_t trails = 0;
    int16_t timeZone = 0;  // hours, positive west
    DateTime moment{};     // Greenwich
    int16_t updateMode = 0;
    int16_t updateRate = 1;
    EphemerisModel ephemeris = EphemerisModel::Classic;
    int16_t symbolSet = 0;  // the colours of the objects
    // The view kept from one use of the display to the next (the program's
    // session holds it); nullptr: the loop keeps its own, from the start view.
    JupiterView* view = nullptr;
};

struct JupiterLoop {
    explicit JupiterLoop(const JupiterMoonsRequest& r) : request(r), view(r.view ? *r.view : ownView) {}
    // view may refer into the loop itself: a copy would refer into the original.
    JupiterLoop(const JupiterLoop&) = delete;
    JupiterLoop& operator=(const JupiterLoop&) = delete;
    JupiterMoonsRequest request;
    JupiterView ownView;
    JupiterView& view;
    bool leaving = false;
    InputReader input;
    TimeLinePlacing timeLine;  // the time line's place and whether the status lines are on the screen
    ScreenPoint moonPoints[kJupiterMoonCount];
    bool moonDrawn[kJupiterMoonCount] = {};
    DayNumber dayNumber = 0;
};

// Where a moon stands at D on the current screen and view, and whether it
// is hidden behind Jupiter (orbits seen nearly edge on, the moon on the far
// side within the disc's half-width).
struct MoonPlace {
    ScreenPoint point;
    bool hidden = false;
};
// The classic model swings each moon on its circle of the moon table; the
// accurate one places it by the published theory of the four moons, seen
// from the Earth, its depth tilted by the display's tilt as the circles are.
MoonPlace moonPlace(const JupiterView& view, int moon, DayNumber d,
                    EphemerisModel model = EphemerisModel::Classic);
// Jupiter's diameter in pixels for the view's zoom.
double jupiterDiameterPixels(const JupiterView& view);
// The epoch of the moons' phases: 1984 January 0.0.
DayNumber jupiterMoonEpoch();

// The labels: field width "7.190E+6 Km" and "Tilt:18\370" (the code page's
// degree sign).
void formatFieldWidth(const JupiterView& view, char* out, int outSize);
void formatTilt(const JupiterView& view, char* out, int outSize);

// Clears the screen and draws the legend, Jupiter, the orbits and the labels;
// forgets the moons' points.
void drawJupiterFrame(JupiterLoop& loop);
// Acts on one input event as the display's bindings say; false when the pass ends there.
bool actOnJupiterInput(JupiterLoop& loop, InputEvent event);
// One pass: the keys, the clock and time line, the moons, the update line,
// the clock step.
void runJupiterPass(JupiterLoop& loop);

// Runs until the user leaves and returns 0. Graphics must be started.
int16_t jupiterMoonsDisplay(JupiterMoonsRequest request);
