// The solar orbit displays: the Sun, the planets (the Earth among them) and
// the comets about the Sun, seen from above the ecliptic (the top view) or
// edge on (the edge-on view), redrawn on every pass as the moment advances.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/screen_point.h"
#include "devices/input_event.h"
#include "sky/sky_style.h"
#include "sky/status_lines.h"

// What the main loop hands to either view, taken by value: the display keeps
// its own moment and trails switch.
struct OrbitDisplayRequest {
    const int16_t* showBody = nullptr;  // 11 switches; a body is drawn only when its entry is 1
    int16_t trails = 0;
    int16_t timeZone = 0;  // hours, positive west
    DateTime moment{};     // Greenwich
    int16_t updateMode = 0;
    int16_t updateRate = 1;
    EphemerisModel ephemeris = EphemerisModel::Classic;
    int16_t showComets = 1;
    const Catalogue* catalogue = nullptr;  // its comets are drawn (none for nullptr)
    // The scales of the top and the edge-on view, which the view's keys
    // change and which outlive the view (the top one is the settings' own);
    // nullptr: the loop keeps its own, from the view's start scale.
    int16_t* topOrbitScale = nullptr;
    int16_t* edgeOrbitScale = nullptr;
    SkyStyle style{};  // the symbols' set
};

// Scales: the distance in AU that spans the screen's height.
constexpr int16_t kTopOrbitScaleStart = 21;
constexpr int16_t kEdgeOrbitScaleStart = 4;
constexpr int16_t kLargestOrbitScale = 1500;
constexpr int16_t kLargestReachableOrbitScale = 1509;  // "*" from 1499

// The state of one run of either view.
struct OrbitLoop {
    OrbitLoop(const OrbitDisplayRequest& r, bool edgeOn);
    // scale may point into the loop itself: a copy would point into the original.
    OrbitLoop(const OrbitLoop&) = delete;
    OrbitLoop& operator=(const OrbitLoop&) = delete;
    OrbitDisplayRequest request;
    bool edge = false;
    int16_t* scale = nullptr;  // the request's scale for the view, else ownScale
    int16_t ownScale = kTopOrbitScaleStart;
    bool leaving = false;
    InputReader input;
    TimeLinePlacing timeLine;  // the time line's place and whether the status lines are on the screen
    bool pickPending = false;
    // Where each body 0..9 and each comet (in list order) was drawn.
    ScreenPoint bodyPoints[10];
    bool bodyDrawn[10] = {};
    std::vector<ScreenPoint> cometPoints;
    std::vector<bool> cometDrawn;
    // The moment of the pass.
    DayNumber dayNumber = 0;
    double greenwichHours = 0;
};

// A scale the keys cannot reach (a save file edited by hand: 0 or less would
// divide by zero in the projections and the pick distances) becomes the
// view's start scale again. Both views call it on entry.
void keepScaleInRange(OrbitLoop& loop);
// Forgets where every body and comet was drawn.
void forgetPoints(OrbitLoop& loop);
// Clears the screen, forgets every point and draws the scale label.
void redrawOrbitScreen(OrbitLoop& loop);
// Acts on one input event as the display's bindings say; false when the pass ends there (the user
// leaves, or the scale changed and the next pass draws afresh).
bool actOnOrbitInput(OrbitLoop& loop, InputEvent event);
// One pass: the keys, the clock, the status lines, the Sun, the planets,
// the comets, a pending pick, and the clock step.
void runOrbitPass(OrbitLoop& loop);
// The scale label, "%3d AU".
void formatOrbitScale(char* out, int outSize, int16_t scale);

// Each view runs until the user leaves it and returns 0 with the screen
// cleared. Graphics must be started.
int16_t orbitTopDisplay(OrbitDisplayRequest request);
int16_t orbitEdgeDisplay(OrbitDisplayRequest request);
