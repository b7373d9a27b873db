// The solar orbit displays, top and edge on. Each pass reads one key or
// mouse chord, brings the clock up to date, shows the time and the update
// mode, and erases and redraws every shown body and comet at its place about
// the Sun (with trails on the old images stay).
#include "displays/orbits.h"

#include <cstdio>

#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/comets.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/printer.h"
#include "displays/orbit_bindings.h"
#include "sky/display_pass.h"
#include "sky/pick_mode.h"
#include "sky/projections.h"
#include "sky/sky_positions.h"
#include "sky/status_lines.h"

namespace {

constexpr int kPlanetCount = 10;  // bodies 0..9: the Sun and the planets

void drawScaleLabel(int16_t scale) {
    char label[16];
    formatOrbitScale(label, sizeof label, scale);
    drawText(1, 1, label, TextStyle{0, 2, 0, 0, 1, 2}, 8);
}

const CometRecord* firstComet(const OrbitDisplayRequest& r) {
    return r.catalogue != nullptr ? r.catalogue->comets : nullptr;
}

int cometsLoaded(const OrbitDisplayRequest& r) {
    int count = 0;
    for (const CometRecord* c = firstComet(r); c; c = c->next) ++count;
    return count;
}

// Changes the scale by a step when it lies inside the limit; a change
// redraws the screen. True when the scale changed.
bool changeScale(OrbitLoop& s, int step) {
    const int16_t scale = *s.scale;
    if (step < 0 ? scale <= 1 : scale >= kLargestOrbitScale) return false;
    *s.scale = static_cast<int16_t>(scale + step);
    redrawOrbitScreen(s);
    return true;
}

void resetScale(OrbitLoop& s) {
    *s.scale = s.edge ? kEdgeOrbitScaleStart : kTopOrbitScaleStart;
    redrawOrbitScreen(s);
}

void toggleTrails(OrbitLoop& s) {
    s.request.trails = static_cast<int16_t>(!s.request.trails);
    redrawOrbitScreen(s);
}

// The edge-on view's pause: the next key or chord goes on.
void pause() {
    if (waitKeyOrButton() == 0) readKeyCode();  // an extended key's scan code
}

}  // namespace

bool actOnOrbitInput(OrbitLoop& s, InputEvent event) {
    const OrbitBinding* b = findBinding<OrbitAction>(kOrbitBindings, event, s.edge ? kOrbitEdge : kOrbitTop);
    if (!b) return true;
    switch (b->action) {
        case OrbitAction::Pick:
            s.pickPending = true;
            return true;
        case OrbitAction::Pause:
            pause();
            return true;
        case OrbitAction::Leave:
            clearGraphics();
            forgetPoints(s);
            s.leaving = true;
            return false;
        case OrbitAction::Trails:
            toggleTrails(s);
            return true;
        case OrbitAction::ZoomIn:
            return !changeScale(s, -1);
        case OrbitAction::ZoomOut:
            return !changeScale(s, 1);
        case OrbitAction::ZoomOutTenfold:
            return !changeScale(s, 10);
        case OrbitAction::ResetZoom:
            resetScale(s);
            return true;
        case OrbitAction::Print:
            printScreen();
            return true;
    }
    return true;
}

namespace {

// One event per pass.
bool readInput(OrbitLoop& s) {
    const InputEvent event = pollInputEvent(s.input);
    return event.kind == InputKind::None || actOnOrbitInput(s, event);
}

void takeMoment(OrbitLoop& s, int16_t& localMonth, int16_t& localDay, int16_t& localYear,
                double& localHours) {
    const DateTime& m = s.request.moment;
    s.dayNumber = dayNumber(m);
    s.greenwichHours = decimalHours(m.hour, m.minute, m.second);
    DateHour local;
    localHours = greenwichToLocal(m, s.request.timeZone, local);
    localMonth = local.month, localDay = local.day, localYear = local.year;
}

// The time line at place 2, or with trails at place 1 on the first pass and
// at place 3 after it. A line that would come out as it stands is left alone.
void showTime(OrbitLoop& s) {
    int16_t month = 1, day = 1, year = 1980;
    double hours = 0;
    takeMoment(s, month, day, year, hours);
    // The update mode does not change while the display runs: its line is
    // drawn once on each cleared screen.
    const ShownTime time{.month = month,
                         .day = day,
                         .year = year,
                         .hours = hours,
                         .summer = summerTimeAtMoment(s.request.moment, s.request.timeZone)};
    if (showPlacedTimeLine(s.timeLine, s.request.trails != 0, time))
        showUpdatingLine(s.request.updateMode, s.request.updateRate);
}

ScreenPoint project(const OrbitLoop& s, const OrbitPlace& place, int16_t kind) {
    if (s.edge)
        return projectOrbitEdge(s.request.style, place.longitudeDegrees, place.radiusAu, place.heightAu,
                                *s.scale, PlotSymbol{.kind = kind, .trails = s.request.trails});
    return projectOrbitTop(s.request.style, place.longitudeDegrees, place.radiusAu, *s.scale,
                           PlotSymbol{.kind = kind, .trails = s.request.trails});
}

// Erases the symbol at its stored point (or leaves it as a trail) and draws
// it at the new place.
void moveSymbol(const OrbitLoop& s, ScreenPoint& point, bool& drawn, int16_t kind, const OrbitPlace& place) {
    if (drawn) replotAt(s.request.style, point, PlotSymbol{.kind = kind, .trails = s.request.trails});
    point = project(s, place, kind);
    drawn = true;
}

void plotPlanets(OrbitLoop& s) {
    const int16_t* showBody = s.request.showBody;
    if (!showBody) return;
    if (showBody[Sun] == 1) projectOrbitTop(s.request.style, 0, 0, 1, PlotSymbol{.kind = Sun, .trails = 1});
    for (int body = Mercury; body < kPlanetCount; ++body) {
        if (showBody[body] != 1) continue;
        moveSymbol(s, s.bodyPoints[body], s.bodyDrawn[body], static_cast<int16_t>(body),
                   bodyOrbitPlaceBy(s.request.ephemeris, body, s.dayNumber, s.edge));
    }
}

void plotComets(OrbitLoop& s) {
    if (!s.request.showComets) return;
    size_t index = 0;
    for (const CometRecord* c = firstComet(s.request); c && index < s.cometDrawn.size();
         c = c->next, ++index) {
        const CometHeliocentric h = cometHeliocentric(s.dayNumber, *c);
        bool drawn = s.cometDrawn[index];
        moveSymbol(s, s.cometPoints[index], drawn, c->kind,
                   OrbitPlace{h.longitudeDeg, h.radiusAu, h.heightAu});
        s.cometDrawn[index] = drawn;
    }
}

// Pick mode over the top view, frozen at this pass's moment: the bodies and
// comets are found by their places in the orbit plane at the current scale.
void runPendingPick(OrbitLoop& s) {
    PickRequest pick;
    pick.view = OrbitTopView;
    pick.dayNumber = s.dayNumber;
    pick.greenwichHours = s.greenwichHours;
    pick.showBody = s.request.showBody;
    pick.orbitScale = *s.scale;
    pick.showComets = s.request.showComets;
    pick.catalogue = s.request.catalogue;
    pick.ephemeris = s.request.ephemeris;
    pick.style = s.request.style;
    runPickMode(pick);
    s.pickPending = false;
}

}  // namespace

OrbitLoop::OrbitLoop(const OrbitDisplayRequest& r, bool edgeOn) : request(r), edge(edgeOn) {
    ownScale = edgeOn ? kEdgeOrbitScaleStart : kTopOrbitScaleStart;
    int16_t* kept = edgeOn ? r.edgeOrbitScale : r.topOrbitScale;
    scale = kept != nullptr ? kept : &ownScale;
}

void formatOrbitScale(char* out, int outSize, int16_t scale) {
    std::snprintf(out, static_cast<size_t>(outSize), "%3d AU", scale);
}

void keepScaleInRange(OrbitLoop& s) {
    if (*s.scale < 1 || *s.scale > kLargestReachableOrbitScale)
        *s.scale = s.edge ? kEdgeOrbitScaleStart : kTopOrbitScaleStart;
}

void forgetPoints(OrbitLoop& s) {
    for (int body = 0; body < kPlanetCount; ++body) {
        s.bodyPoints[body] = ScreenPoint{};
        s.bodyDrawn[body] = false;
    }
    s.cometPoints.assign(static_cast<size_t>(cometsLoaded(s.request)), ScreenPoint{});
    s.cometDrawn.assign(static_cast<size_t>(cometsLoaded(s.request)), false);
}

void redrawOrbitScreen(OrbitLoop& s) {
    clearGraphics();
    forgetPoints(s);
    s.timeLine.shown = false;
    if (s.request.trails) s.timeLine.firstLine = true;
    drawScaleLabel(*s.scale);
}

namespace {

// The time line, the planets and the comets, then a pending pick.
bool drawPass(OrbitLoop& s) {
    showTime(s);
    plotPlanets(s);
    plotComets(s);
    if (s.pickPending && !s.edge) runPendingPick(s);
    return true;
}

constexpr DisplayPassSteps<OrbitLoop> kOrbitPassSteps{readInput, drawPass};

}  // namespace

void runOrbitPass(OrbitLoop& s) {
    runDisplayPass(s, kOrbitPassSteps);
}

namespace {

int16_t runOrbitDisplay(const OrbitDisplayRequest& request, bool edge) {
    OrbitLoop loop(request, edge);
    keepScaleInRange(loop);
    redrawOrbitScreen(loop);
    runDisplayPasses(loop, kOrbitPassSteps);
    return 0;
}

}  // namespace

int16_t orbitTopDisplay(OrbitDisplayRequest request) {
    return runOrbitDisplay(request, false);
}

int16_t orbitEdgeDisplay(OrbitDisplayRequest request) {
    return runOrbitDisplay(request, true);
}
