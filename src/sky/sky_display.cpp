// The sky display loop for the horizon view, the zenith view and the sky map.
// Each pass brings the clock up to date, shows the time, and erases and
// redraws every body, every shown catalogue object and every comet, polling
// the input between catalogue objects so that keys act at once.
#include "sky/sky_display.h"

#include <algorithm>

#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "astro/gregorian_days.h"
#include "astro/sky_frame.h"
#include "catalogue/catalogue_files.h"
#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "devices/printer.h"
#include "devices/sound.h"
#include "sky/catalogue_places.h"
#include "sky/comet_places.h"
#include "sky/display_pass.h"
#include "sky/find.h"
#include "sky/frames.h"
#include "sky/pick_mode.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"
#include "sky/shown_object_drawing.h"
#include "sky/sky_bindings.h"
#include "sky/sky_loop.h"
#include "sky/sky_positions.h"
#include "sky/status_lines.h"
#include "sky/window_changes.h"

namespace {

constexpr int16_t kNoticeY = 12;       // under the time line
constexpr int16_t kNoticeColour = 12;  // light red

// Kept for the whole run of the program.
double bodySymbolValues[kBodyCount] = {};
bool siderealTime = false;
FullMapToggle fullMapToggle;

bool isSkyMap(const SkyLoop& s) {
    return s.request.view == SkyMapView && s.request.window;
}

// Where a position falls in the view (ra/dec for the sky map, alt/az for the
// horizon and the zenith), without drawing.
ScreenPoint pointInView(const SkyLoop& s, double first, double second) {
    const SkyDisplayRequest& r = s.request;
    switch (r.view) {
        case HorizonView:
            return projectHorizon(r.style, HorizonPoint{.altitudeDegrees = first, .azimuthDegrees = second},
                                  r.viewDirection ? *r.viewDirection : 180.0, PlotSymbol{.trails = 1});
        case ZenithView:
            return projectZenith(r.style, HorizonPoint{.altitudeDegrees = first, .azimuthDegrees = second},
                                 PlotSymbol{.trails = 1});
        default:
            if (!r.window) return ScreenPoint{};
            return projectSkyMap(r.style, SkyPoint{.raHours = first, .decDegrees = second}, *r.window,
                                 PlotSymbol{.trails = 1});
    }
}

// Right ascension and declination in the view's coordinates.
void viewCoordinates(const SkyLoop& s, double ra, double dec, double& first, double& second) {
    if (s.request.view == SkyMapView) {
        first = ra;
        second = dec;
        return;
    }
    const HorizonPoint h =
        equatorialToHorizontal(s.frame.observer, SkyPoint{.raHours = ra, .decDegrees = dec});
    first = h.altitudeDegrees;
    second = h.azimuthDegrees;
}

// Erases an object's symbol at its stored point and draws it at the next,
// storing where it went. When neither the point nor the symbol changed the
// erase and the redraw would cancel out, so both are left out.
// The symbol's kind, argument and magnitude are the caller's, its trails and
// size the request's; oldSymbol is the argument it was drawn with.
void moveSymbol(const SkyLoop& s, ScreenPoint& stored, ScreenPoint next, PlotSymbol symbol,
                int16_t oldSymbol) {
    const SkyDisplayRequest& r = s.request;
    if (next.x != -1 && next.x == stored.x && next.y == stored.y && oldSymbol == symbol.symbolArgument)
        return;
    symbol.trails = r.trails;
    symbol.enlargedStars = r.enlargedStars;
    PlotSymbol old = symbol;
    old.symbolArgument = oldSymbol;
    if (stored.x != -1) replotAt(r.style, stored, old);
    stored = plotProjected(r.style, next, symbol);
}

// A fresh frame: nothing is drawn yet. The shown catalogue objects are
// gathered again, so the pass walks only those, and the grey ramp takes the
// catalogue's brightest magnitude.
void forgetPoints(SkyLoop& s) {
    for (ScreenPoint& p : s.bodyPoints) p = ScreenPoint{};
    gatherShownObjects(s.shown, &s.request.catalogue->list);
    gatherShownComets(s.comets, s.request.catalogue->comets);
    setShadeBrightest(s.request.catalogue->brightestMagnitude);
}

void requestRedraw(SkyLoop& s) {
    s.redraw = true;
    s.timeLine.firstLine = true;
}

void showPending(const char* first) {
    showMessage(1, first, 4);
    showMessage(2, "Wait ...", 4);
}

// The sky map's redraw clears only the inside of its rectangle. A symbol
// that reaches out of it (a body, an enlarged star or comet drawn at the edge)
// is erased first, so that no part of it stays on the rectangle or beside it.
// Images drawn under trails stay anyway; what counts is the switch they were
// drawn under, not the one that 't' has just set.
void eraseSymbolsAtTheMapEdge(SkyLoop& s) {
    const SkyDisplayRequest& r = s.request;
    if (s.drawnWithTrails) return;
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const int m = static_cast<int>(maxX * 0.12);
    auto atEdge = [&](ScreenPoint p) {
        return p.x != -1 &&
               (p.x - 2 < m + 1 || p.x + 2 > maxX - 2 - m || p.y - 2 < 11 || p.y + 2 > maxY - 32);
    };
    for (int index = 0; index < kBodyCount; ++index)
        if (atEdge(s.bodyPoints[index]))
            replotAt(r.style, s.bodyPoints[index],
                     PlotSymbol{.kind = static_cast<int16_t>(index),
                                .symbolArgument = static_cast<int16_t>(bodySymbolValues[index]),
                                .enlargedStars = r.enlargedStars});
    for (size_t i = 0; i < s.shown.objects.size(); ++i) {
        const ShownObject& o = s.shown.objects[i];
        const ScreenPoint p = s.shown.points[i];
        if (atEdge(p))
            replotAt(r.style, p,
                     PlotSymbol{.kind = o.object->kind,
                                .enlargedStars = r.enlargedStars,
                                .magnitude = o.object->magnitude});
    }
    for (const ShownComet& c : s.comets)
        if (atEdge(c.point))
            replotAt(r.style, c.point, PlotSymbol{.kind = c.kind, .enlargedStars = r.enlargedStars});
}

void drawFrame(SkyLoop& s) {
    SkyDisplayRequest& r = s.request;
    if (r.view == HorizonView) {
        clearGraphics();
        drawHorizonFrame(r.style, r.viewDirection ? *r.viewDirection : 180.0, r.updateMode, r.updateRate);
    } else if (r.view == ZenithView) {
        clearGraphics();
        drawZenithFrame(r.style, r.updateMode, r.updateRate);
    } else if (r.window) {
        const SkyWindow& w = *r.window;
        drawSkyMapFrame(r.style, 0, r.updateMode, r.updateRate, w);
    }
    const char* notice = accurateRangeNotice(r.ephemeris, r.moment.year);
    s.rangeNoticeShown = notice != nullptr;
    if (notice)
        drawText(static_cast<int16_t>(graphicsState().maxX / 2), kNoticeY, notice,
                 TextStyle{1, 2, 0, 0, 1, 2}, kNoticeColour);
}

void redrawIfRequested(SkyLoop& s) {
    if (!s.redraw) return;
    s.redraw = false;
    s.timeLine.shown = false;
    if (s.request.view == SkyMapView) eraseSymbolsAtTheMapEdge(s);
    s.drawnWithTrails = s.request.trails != 0;
    forgetPoints(s);
    drawFrame(s);
    if (s.pickPending) showPending("Pick Mode Pending");
    flushKeys();
}

void computeDisplayTime(SkyLoop& s) {
    const double lst = localSiderealHoursBy(s.request.ephemeris, s.request.place.longitudeWestDegrees,
                                            s.dayNumber, s.greenwichHours);
    s.displayHours = siderealTime ? -lst : s.localHours;
}

// The pass's moment and what follows from it.
// The view of this pass as the request and the moment give it.
ViewSetup viewSetupOf(const SkyLoop& s) {
    const SkyDisplayRequest& r = s.request;
    return {.view = r.view,
            .place = r.place,
            .dayNumber = s.dayNumber,
            .greenwichHours = s.greenwichHours,
            .viewDirectionDeg = r.viewDirection ? *r.viewDirection : 180.0,
            .zenithViewAngleDeg = r.style.zenithViewAngleDeg,
            .window = r.window ? *r.window : SkyWindow{},
            .model = r.ephemeris};
}

void takeMoment(SkyLoop& s) {
    SkyDisplayRequest& r = s.request;
    const DateTime& m = r.moment;
    s.greenwichHours = decimalHours(m.hour, m.minute, m.second);
    s.dayNumber = dayNumber(m);
    DateHour local;
    s.localHours = greenwichToLocal(m, r.timeZone, local);
    s.localMonth = local.month, s.localDay = local.day, s.localYear = local.year;
    computeDisplayTime(s);
    // A step across the accurate model's years draws the frame again with or without its notice.
    if ((accurateRangeNotice(r.ephemeris, m.year) != nullptr) != s.rangeNoticeShown) requestRedraw(s);
    s.frame = viewFrame(viewSetupOf(s));
}

// The time line at its place. Between redraws a line that would come out
// exactly as it stands is left alone rather than erased and drawn again.
void showTime(SkyLoop& s, bool keepFirstLine) {
    const ShownTime time{.month = s.localMonth,
                         .day = s.localDay,
                         .year = s.localYear,
                         .hours = s.displayHours,
                         .summer = summerTimeAtMoment(s.request.moment, s.request.timeZone)};
    showPlacedTimeLine(s.timeLine, s.request.trails != 0, time, keepFirstLine);
}

void changeViewDirection(SkyLoop& s, double step) {
    double* vd = s.request.viewDirection;
    if (!vd) return;
    *vd += step;
    if (*vd < 0) *vd += 360;
    if (*vd >= 360) *vd -= 360;
    requestRedraw(s);
}

void changeWindow(SkyLoop& s, bool (*change)(SkyWindow&)) {
    if (isSkyMap(s) && !s.pickPending && change(*s.request.window)) requestRedraw(s);
}

void toggleSidereal(SkyLoop& s) {
    siderealTime = !siderealTime;
    playCue(1, SoundCue::Success);
    computeDisplayTime(s);
    showTime(s, true);
}

// Find by name: a changed view is redrawn before pick mode starts on the
// object; an unchanged one goes into pick mode at the end of the pass.
void findAndPick(SkyLoop& s) {
    SkyDisplayRequest& r = s.request;
    const FoundInView found = findObject(r, s.dayNumber, s.greenwichHours);
    if (found.zenithViewAngleDeg) {
        r.style.zenithViewAngleDeg = *found.zenithViewAngleDeg;
        if (r.zenithViewAngle) *r.zenithViewAngle = *found.zenithViewAngleDeg;
    }
    if (found.shown == 2) {
        requestRedraw(s);
        s.pickPending = true;
    } else if (found.shown == 1) {
        s.pickPending = true;
        showPending("Pick Mode Pending");
    }
}

void swapPanChords(SkyLoop& s) {
    s.panChordsSwapped = !s.panChordsSwapped;
    playCue(2, SoundCue::Success);
}

void askToPrint(SkyLoop& s) {
    if (s.pickPending) return;
    s.printPending = true;
    showPending("Print Pending");
}

void toggleTrails(SkyLoop& s) {
    if (s.pickPending) return;
    s.request.trails = static_cast<int16_t>(!s.request.trails);
    requestRedraw(s);
}

void toggleFullMapView(SkyLoop& s) {
    if (s.pickPending || !isSkyMap(s)) return;
    toggleFullMap(fullMapToggle, *s.request.window, graphicsState().pixelAspect);
    requestRedraw(s);
}

void turn(SkyLoop& s, double stepDeg) {
    if (!s.pickPending) changeViewDirection(s, stepDeg);
}

void askToPick(SkyLoop& s) {
    s.pickPending = true;
    showPending("Pick Mode Pending");
}

// Escape: the screen is cleared and the loop ends, pick mode pending or not.
void leave(SkyLoop& s) {
    clearGraphics();
    s.leaving = true;
}

// The one place where each of the sky views' actions is carried out.
void act(SkyLoop& s, SkyAction action) {
    switch (action) {
        case SkyAction::Pick:
            return askToPick(s);
        case SkyAction::Leave:
            return leave(s);
        case SkyAction::ZoomOut:
            return changeWindow(s, zoomOut);
        case SkyAction::ZoomIn:
            return changeWindow(s, zoomIn);
        case SkyAction::TurnLeft:
            return turn(s, -45);
        case SkyAction::TurnRight:
            return turn(s, 45);
        case SkyAction::PanLeft:
            return changeWindow(s, panLeft);
        case SkyAction::PanRight:
            return changeWindow(s, panRight);
        case SkyAction::PanUp:
            return changeWindow(s, panUp);
        case SkyAction::PanDown:
            return changeWindow(s, panDown);
        case SkyAction::SwapPanChords:
            return swapPanChords(s);
        case SkyAction::Print:
            return askToPrint(s);
        case SkyAction::Trails:
            return toggleTrails(s);
        case SkyAction::FullMap:
            return toggleFullMapView(s);
        case SkyAction::SiderealTime:
            return toggleSidereal(s);
        case SkyAction::Find:
            return findAndPick(s);
    }
}

void pollInput(SkyLoop& s) {
    const InputEvent event = pollInputEvent(s.input);
    if (event.kind == InputKind::None) return;
    const uint8_t view = skyViewBit(s.request.view);
    const SkyBinding* b = nullptr;
    if (s.panChordsSwapped) b = findBinding<SkyAction>(kSkySwappedPanChords, event, view);
    if (!b) b = findBinding<SkyAction>(kSkyBindings, event, view);
    if (b) act(s, b->action);
}

void plotBodies(SkyLoop& s) {
    const SkyDisplayRequest& r = s.request;
    for (int index = 0; index < kBodyCount; ++index) {
        if (index == Earth || !r.showBody || r.showBody[index] != 1) continue;
        const BodySkyPlace place = passBodySkyPlace(r.ephemeris, index, s.dayNumber, r.place);
        const double symbol = place.phaseDegrees;
        double first = 0, second = 0;
        viewCoordinates(s, place.raHours, place.decDegrees, first, second);
        const int16_t oldSymbol = static_cast<int16_t>(bodySymbolValues[index]);
        bodySymbolValues[index] = symbol;
        const ScreenPoint next = pointInView(s, first, second);
        moveSymbol(
            s, s.bodyPoints[index], next,
            PlotSymbol{.kind = static_cast<int16_t>(index), .symbolArgument = static_cast<int16_t>(symbol)},
            oldSymbol);
    }
}

// The shown objects in list order, placed in one sweep, polling the input
// before every block of them. Only the objects the sweep flags (moved, or to
// be placed in double precision) are looked at again; one that neither moved
// nor was refused stays as it is on the screen.
void plotCatalogue(SkyLoop& s) {
    ShownObjects& shown = s.shown;
    placeShownObjectsAt(shown, s.request.ephemeris, s.dayNumber);
    placeShownObjects(s.frame, shown);
    const size_t n = shown.objects.size();
    for (size_t block = 0; block < n; block += kShownObjectsPerPoll) {
        pollInput(s);
        if (s.leaving || s.redraw) return;
        const ShownDrawing drawing{&s.frame, s.request.trails, s.request.enlargedStars, s.request.style};
        drawFlaggedObjects(drawing, shown, block, std::min(n, block + kShownObjectsPerPoll));
    }
}

// Each comet from its remembered place while that gives the same pixel, else
// from its orbit's constants with the Earth's place computed once a pass.
void plotComets(SkyLoop& s) {
    if (s.redraw || !s.request.showComets) return;
    CometPassEarth earth;
    earth.model = s.request.ephemeris;
    earth.observer = s.request.place;
    for (ShownComet& c : s.comets)
        moveSymbol(s, c.point, placeShownComet(s.frame, s.dayNumber, c, earth), PlotSymbol{.kind = c.kind},
                   0);
}

// Pick mode over the frozen display, with the pass's moment.
void runPick(SkyLoop& s) {
    const SkyDisplayRequest& r = s.request;
    PickRequest pick;
    pick.view = r.view;
    pick.viewDirectionDeg = r.viewDirection ? *r.viewDirection : 180.0;
    pick.place = r.place;
    pick.dayNumber = s.dayNumber;
    pick.greenwichHours = s.greenwichHours;
    pick.showBody = r.showBody;
    pick.window = r.window;
    pick.catalogue = r.catalogue;
    pick.shown = &s.shown;
    pick.enlargedStars = r.enlargedStars;
    pick.showComets = r.showComets;
    pick.ephemeris = r.ephemeris;
    pick.style = r.style;
    runPickMode(pick);
}

void finishPass(SkyLoop& s) {
    if (s.pickPending && !s.redraw) {
        showMessage(1, "Pick Mode Pending", 0);
        showMessage(2, "Wait ...", 0);
        runPick(s);
        s.pickPending = false;
    }
    if (s.printPending) {
        s.printPending = false;
        showMessage(1, "Print Pending", 0);
        showMessage(2, "Wait ...", 0);
        showMessage(1, "Printing", 4);
        printScreen();
        showMessage(1, "Printing", 0);
    }
}

bool startPass(SkyLoop& s) {
    redrawIfRequested(s);
    return true;
}

// The objects, with the input polled among them; then the pending pick or
// print. False when the user left.
bool drawPass(SkyLoop& s) {
    takeMoment(s);
    showTime(s, false);
    plotBodies(s);
    plotCatalogue(s);
    if (s.leaving) return false;
    plotComets(s);
    pollInput(s);
    if (s.leaving) return false;
    finishPass(s);
    return true;
}

constexpr DisplayPassSteps<SkyLoop> kSkyPassSteps{startPass, drawPass};

}  // namespace

void runSkyPass(SkyLoop& s) {
    runDisplayPass(s, kSkyPassSteps);
}

void startSkyLoop(SkyLoop& loop) {
    const SkyDisplayRequest& r = loop.request;
    if (r.view == SkyMapView && r.window) {
        const SkyWindow& w = *r.window;
        drawSkyMapFrame(r.style, 1, r.updateMode, r.updateRate, w);
    }
}

int16_t runSkyDisplay(SkyDisplayRequest& request) {
    SkyLoop loop{request};
    startSkyLoop(loop);
    runDisplayPasses(loop, kSkyPassSteps);
    return 0;
}
