// Pick mode's loop: cursor keys and mouse motion, selection of the object
// under the cursor, the information box, the outline toggle and printing.
#include "sky/pick_mode.h"

#include <new>

#include "astro/body_places.h"
#include "astro/comet_sky_place.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "astro/sky_frame.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "devices/printer.h"
#include "devices/sound.h"
#include "sky/catalogue_places.h"
#include "sky/constellation_outlines.h"
#include "sky/pick_bindings.h"
#include "sky/pick_box.h"
#include "sky/pick_cursor.h"
#include "sky/picking.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky/status_lines.h"

namespace {

// Lets the user steer a cursor over the frozen view and ask what lies under it. runPickMode takes
// one event at a time, trying it first as a cursor move and then as a command bound for the view.
// A selection turns the cursor's pixel into a position, searches for the nearest object, draws
// that object, moves the cursor onto it and opens the information box. The outline flag and the
// saved screen live in runPickMode and are handed to the toggle and to leaving, which must agree
// on them.
constexpr int16_t kMessageColour = 4;
constexpr int16_t kMouseMotion = 73;

// These views have positions on the sky, so they get the sky searches and the outline key; other
// views go to the orbit searches.
bool skyView(int16_t view) {
    return view == HorizonView || view == ZenithView || view == SkyMapView;
}

const char* secondMessage(int16_t view) {
    return skyView(view) ? "s-Select  o-Outline" : "s-Select";
}

// Colour 0 erases the messages by drawing the same texts in black, so the view must be the one
// they were shown for.
void showPickMessages(int16_t view, int16_t colour) {
    showMessage(2, secondMessage(view), colour);
    showMessage(1, "Esc to Exit Pick Mode", colour);
}

void dropMouseMotion() {
    if (!mousePresent()) return;
    int16_t dx = 0, dy = 0;
    // The motion read is thrown away, so that movement made before pick mode, or while the box was
    // open, does not make the cursor jump.
    readMouseMotion(dx, dy);
}

void printWithMessage() {
    showMessage(1, "Printing", kMessageColour);
    printScreen();
    showMessage(1, "Printing", 0);
}

// The point under the cursor in the view's terms: right ascension and
// declination (with altitude and azimuth in views 0 and 1), or the orbit
// plane's angle and distance in view 3. False off the view.
bool pointUnderCursor(const PickRequest& r, int16_t x, int16_t y, PickedObject& p) {
    switch (r.view) {
        case HorizonView:
        case ZenithView: {
            const int16_t status =
                r.view == HorizonView
                    ? unprojectHorizon(x, y, r.viewDirectionDeg, p.altitudeDeg, p.azimuthDeg)
                    : unprojectZenith(x, y, r.style.zenithViewAngleDeg, p.altitudeDeg, p.azimuthDeg);
            if (status != 0) return false;
            // The conversion uses the request's own model, place and moment, the same that
            // drawChosen uses for the way back, so a chosen object lands where the view shows it.
            const SkyPoint sky = horizontalToEquatorialBy(
                r.ephemeris, HorizonPoint{.altitudeDegrees = p.altitudeDeg, .azimuthDegrees = p.azimuthDeg},
                r.place, r.dayNumber, r.greenwichHours);
            p.raHours = sky.raHours;
            p.decDeg = sky.decDegrees;
            p.positionKnown = true;
            return true;
        }
        case SkyMapView:
            // A missing window ends the selection here, which is why drawChosen may follow
            // r.window without a test.
            if (!r.window || unprojectSkyMap(x, y, *r.window, p.raHours, p.decDeg) != 0) return false;
            p.positionKnown = true;
            return true;
        case OrbitTopView:
            // positionKnown is left alone: a point in the orbit plane has an angle and a distance
            // but no right ascension, so the box shows no Ra and Dec for it.
            return unprojectOrbitTop(x, y, r.orbitScale, p.angleDeg, p.radiusAu) == 0;
        default:
            return false;
    }
}

void takeCatalogueObject(CatalogueObject& o, const CataloguePlacer& placer, PickedObject& p) {
    p.choice = PickChoice::Catalogue;
    // Points into the request's catalogue and owns nothing, so the catalogue must outlive the
    // pick.
    p.object = &o;
    // Stored coordinates are turned into the place at which the view shows the object; they
    // replace the cursor's position for the drawing and the box.
    shownPlace(placer, o.index, o.rightAscension, o.declination, p.raHours, p.decDeg);
    p.magnitude = o.magnitude;
    p.positionKnown = true;
}

void takeBody(int16_t body, double ra, double dec, double phase, const PickRequest& r, PickedObject& p) {
    p.choice = PickChoice::Body;
    p.body = body;
    p.raHours = ra;
    p.decDeg = dec;
    p.phaseDeg = phase;
    p.positionKnown = true;
    const GeoPlace observer = r.place;
    // The Moon's phase is worked out again for the observer and replaces the one the search passed
    // in.
    if (body == Moon) p.phaseDeg = bodySkyPlace(r.ephemeris, Moon, r.dayNumber, observer).phaseDegrees;
    p.magnitude = bodyMagnitudeBy(r.ephemeris, body, r.dayNumber, observer);
    PhysicalData data;
    // The two values copied next count only when this is true; otherwise the box works from
    // phaseDeg.
    p.physical = bodyPhysicalDataBy(r.ephemeris, body, r.dayNumber, observer, data);
    p.phaseAngleDeg = data.phaseAngleDegrees;
    p.illuminatedFraction = data.illuminatedFraction;
    // The box shows these distances in the orbit views only; the Moon's are not computed.
    if (body != Moon)
        bodyDistancesBy(r.ephemeris, body, r.dayNumber, observer, p.sunDistanceAu, p.earthDistanceAu);
}

void takeComet(const CometPick& c, const PickRequest& r, PickedObject& p) {
    p.choice = PickChoice::Comet;
    p.comet = c.comet;
    p.raHours = c.raHours;
    p.decDeg = c.decDeg;
    p.phaseDeg = c.phaseDeg;
    p.positionKnown = true;
    const GeoPlace& observer = r.place;
    // The comet is followed without a test, so this must be called only when the comet search has
    // won.
    p.magnitude = cometMagnitudeBy(r.ephemeris, r.dayNumber, *c.comet, observer);
    const CometDistances d = cometDistancesBy(r.ephemeris, r.dayNumber, *c.comet, observer);
    p.sunDistanceAu = d.sunAu;
    p.earthDistanceAu = d.earthAu;
}

// The comets the searches look at: none while comets are not shown.
CometRecord* shownComets(const PickRequest& r) {
    // With comets switched off the searches are handed no list, so a comet the view does not show
    // is not offered.
    return r.showComets != 0 && r.catalogue != nullptr ? r.catalogue->comets : nullptr;
}

// The first object of the catalogue (nullptr for none).
const CatalogueObject* catalogueHead(const PickRequest& r) {
    // Stands in when there is no catalogue, so the search still gets an object to start from. It
    // is static because the pointer is used after the return.
    static const CatalogueObject kEmpty{};
    return r.catalogue != nullptr ? &r.catalogue->list : &kEmpty;
}

// Runs the sky searches at the point and keeps the winner.
void chooseSky(const PickRequest& r, PickedObject& p) {
    // Starting at the "nothing found" distance lets choosePick pass over the catalogue when the
    // search finds no object.
    double catalogueDistance = kNoPickDistance, catalogueRa, catalogueDec;
    const CataloguePlacer placer = cataloguePlacer(r.ephemeris, r.dayNumber);
    // The cursor's point is converted once into the catalogue's own coordinates, so the search can
    // compare it with the stored positions as they are. shownPlace goes the other way for the
    // winner.
    cataloguePlace(placer, p.raHours, p.decDeg, catalogueRa, catalogueDec);
    CatalogueObject* object =
        nearestCatalogueObject(catalogueHead(r), catalogueRa, catalogueDec, catalogueDistance);
    const BodyPick body = nearestBody(r.showBody, r.dayNumber, p.raHours, p.decDeg, r.ephemeris, r.place);
    const CometPick comet =
        nearestComet(shownComets(r), p.raHours, p.decDeg, r.dayNumber, r.ephemeris, r.place);
    switch (choosePick(catalogueDistance, body.distance, comet.distance)) {
        // choosePick answers Catalogue only for a distance below kNoPickDistance, so object is
        // followed only after a successful search.
        case PickChoice::Catalogue:
            takeCatalogueObject(*object, placer, p);
            break;
        case PickChoice::Body:
            takeBody(body.body, body.raHours, body.decDeg, body.phaseDeg, r, p);
            break;
        case PickChoice::Comet:
            takeComet(comet, r, p);
            break;
        // Nothing near enough: the picked data keeps the cursor's own position, and the box shows
        // that.
        case PickChoice::None:
            break;
    }
}

// The orbit view's searches; the winner's place in the orbit plane replaces
// the point's.
void chooseOrbit(const PickRequest& r, PickedObject& p) {
    const OrbitBodyPick body =
        nearestOrbitBody(r.showBody, r.orbitScale, r.dayNumber, p.angleDeg, p.radiusAu, r.ephemeris);
    const CometPick comet =
        nearestOrbitComet(shownComets(r), r.orbitScale, p.angleDeg, p.radiusAu, r.dayNumber);
    // The orbit view has no stars, so the catalogue enters with the "nothing found" distance and
    // cannot win.
    switch (choosePick(kNoPickDistance, body.distance, comet.distance)) {
        case PickChoice::Body:
            takeBody(body.body, body.raHours, body.decDeg, body.phaseDeg, r, p);
            // The object's own angle and radius replace the cursor's, because drawChosen projects
            // from them and the cursor then moves to the result.
            p.angleDeg = body.angleDeg;
            p.radiusAu = body.radiusAu;
            break;
        case PickChoice::Comet:
            takeComet(comet, r, p);
            p.angleDeg = comet.angleDeg;
            p.radiusAu = comet.radiusAu;
            break;
        default:
            break;
    }
}

// Needs a choice other than None: the last line takes whatever is left to be a comet and follows
// its pointer.
int16_t chosenKind(const PickedObject& p) {
    if (p.choice == PickChoice::Catalogue) return p.object->kind;
    if (p.choice == PickChoice::Body) return p.body;
    return p.comet->kind;
}

// Draws the chosen object plainly (not by exclusive-or) through the view's
// projection and returns its exact screen point; the sky display keeps it
// as a catalogue object's drawn point, so the next pass erases it there.
ScreenPoint drawChosen(const PickRequest& r, PickedObject& p) {
    const int16_t kind = chosenKind(p);
    const bool catalogue = p.choice == PickChoice::Catalogue;
    // The symbol gets the phase in whole degrees, 123.7 becoming 123. A catalogue object has no
    // phase and is drawn by its magnitude instead, which is passed as 0 for bodies and comets.
    const int16_t symbol = catalogue ? 0 : static_cast<int16_t>(p.phaseDeg);
    const double magnitude = catalogue ? p.magnitude : 0.0;
    ScreenPoint point;
    if (r.view == OrbitTopView) {
        point = projectOrbitTop(r.style, p.angleDeg, p.radiusAu, r.orbitScale,
                                PlotSymbol{.kind = kind, .trails = 1});
    } else if (r.view == SkyMapView) {
        point = projectSkyMap(r.style, SkyPoint{.raHours = p.raHours, .decDegrees = p.decDeg}, *r.window,
                              PlotSymbol{.kind = kind,
                                         .trails = 1,
                                         .symbolArgument = symbol,
                                         .enlargedStars = r.enlargedStars,
                                         .magnitude = magnitude});
    } else {
        // Altitude and azimuth still belong to the cursor's point, so they are worked out again
        // from the object's position. Storing them in p also makes the box show the object's
        // values.
        const HorizonPoint h =
            equatorialToHorizontalBy(r.ephemeris, SkyPoint{.raHours = p.raHours, .decDegrees = p.decDeg},
                                     r.place, r.dayNumber, r.greenwichHours);
        p.altitudeDeg = h.altitudeDegrees;
        p.azimuthDeg = h.azimuthDegrees;
        point =
            r.view == HorizonView
                ? projectHorizon(
                      r.style, HorizonPoint{.altitudeDegrees = p.altitudeDeg, .azimuthDegrees = p.azimuthDeg},
                      r.viewDirectionDeg,
                      PlotSymbol{.kind = kind,
                                 .trails = 1,
                                 .symbolArgument = symbol,
                                 .enlargedStars = r.enlargedStars,
                                 .magnitude = magnitude})
                : projectZenith(
                      r.style, HorizonPoint{.altitudeDegrees = p.altitudeDeg, .azimuthDegrees = p.azimuthDeg},
                      PlotSymbol{.kind = kind,
                                 .trails = 1,
                                 .symbolArgument = symbol,
                                 .enlargedStars = r.enlargedStars,
                                 .magnitude = magnitude});
    }
    if (catalogue && r.shown) keepDrawnPoint(*r.shown, p.object, point);
    return point;
}

// Waits for the key or button that dismisses the box: mouse motion does not,
// nor does PgUp, whose scan code equals the motion's code.
int16_t readDismissal() {
    for (;;) {
        int16_t dx = 0, dy = 0;
        int16_t code = readPickInput(dx, dy);
        if (code == 0) code = readPickInput(dx, dy);  // an extended key's scan code follows
        if (code != kMouseMotion) return code;
    }
}

void showBoxAndWait(const PickedObject& picked, int16_t cursorX) {
    // Without a box there is nothing to dismiss, so the wait is skipped and pick mode carries on.
    if (openInfoBox(picked, cursorX) != 0) return;
    // The prompt lies on the screen's message line, outside the box, so drawing leaves the box's
    // viewport for it. The box's viewport is set again before the box is closed.
    useScreenViewport();
    showMessage(2, "Press Any Key", kMessageColour);
    // Keys typed before the box appeared would otherwise dismiss it at once.
    flushKeys();
    const int16_t code = readDismissal();
    showMessage(2, "Press Any Key", 0);
    // Printed while the box is still open, so the page includes it.
    if (code == 'l' || code == 'L') printWithMessage();
    useBoxViewport();
    closeTextBox();
    dropMouseMotion();
}

void select(const PickRequest& r) {
    // The prompts go before anything else, also when the point turns out to be off the view. The
    // loop shows them again after each selection.
    showPickMessages(r.view, 0);
    int16_t x = 0, y = 0;
    pickCursorPosition(x, y);
    PickedObject picked;
    picked.view = r.view;
    if (!pointUnderCursor(r, x, y, picked)) return;
    if (skyView(r.view))
        chooseSky(r, picked);
    else
        chooseOrbit(r, picked);
    if (picked.choice != PickChoice::None) {
        const ScreenPoint point = drawChosen(r, picked);
        // (-1, -1) means the projection gave no point on the view; the cursor then stays where the
        // user left it.
        if (point.x != -1 || point.y != -1) placePickCursor(point.x, point.y);
        // Read again because placing the cursor clamps it to the screen, and the box chooses its
        // side from where the cursor now is.
        pickCursorPosition(x, y);
    }
    showBoxAndWait(picked, x);
}

// The screen as it was before the outlines were drawn: the black lines of
// an erase would take away every star pixel that a line crossed, so the
// screen is put back instead. Without memory for it the lines are erased.
struct OutlineUnderlay {
    // Owned here and freed by the destructor, so leaving pick mode releases it too. Hand the
    // struct on by reference, since a copy would free the same memory again.
    uint8_t* image = nullptr;
    ~OutlineUnderlay() { delete[] image; }
};

void saveUnderlay(OutlineUnderlay& under) {
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const uint32_t bytes = imageBytes(0, 0, maxX, maxY);
    // A size of 0 or a refused allocation leaves null, which toggleOutlines reads as "erase by
    // drawing the lines in black".
    under.image = bytes ? new (std::nothrow) uint8_t[bytes] : nullptr;
    if (under.image) saveImage(0, 0, maxX, maxY, under.image);
}

void toggleOutlines(const PickRequest& r, bool& drawn, OutlineUnderlay& under) {
    // The cursor goes first, so that its arrow is neither saved with the screen nor painted over.
    // It is shown again at the end, over the new picture.
    hidePickCursor();
    // Saved only when the outlines are about to be drawn; while they show, a new save would
    // include them.
    if (!drawn) saveUnderlay(under);
    if (drawn && under.image) {
        putSavedImage(0, 0, under.image, 0);
    } else {
        const ViewSetup setup{.view = r.view,
                              .place = r.place,
                              .dayNumber = r.dayNumber,
                              .greenwichHours = r.greenwichHours,
                              .viewDirectionDeg = r.viewDirectionDeg,
                              .zenithViewAngleDeg = r.style.zenithViewAngleDeg,
                              .window = r.window ? *r.window : SkyWindow{},
                              .model = r.ephemeris};
        // The third argument draws with 1 and erases with 0. Erasing this way happens only when no
        // saved screen is held.
        drawAllOutlines(r.style, setup, drawn ? 0 : 1, r.enlargedStars);
    }
    if (drawn) {
        // Released after each erase, so the next drawing saves the screen as it then stands.
        delete[] under.image;
        under.image = nullptr;
    }
    drawn = !drawn;
    showPickCursor();
}

// Moves the cursor for a movement event; false when the event is not one.
bool moveCursor(const PointerEvent& p) {
    for (const PickMove& m : kPickMoves) {
        if (!inputMatches(m.input, p.event)) continue;
        // Digits move one pixel, other events by their own amounts. Mouse amounts are signed: dx =
        // -5 calls movePickCursorRight(-5), which moves five pixels left. A diagonal entry makes
        // both an across and an up or down move.
        const int16_t stepX = m.byEventStep ? p.dx : 1, stepY = m.byEventStep ? p.dy : 1;
        if (m.across < 0) movePickCursorLeft(stepX);
        if (m.across > 0) movePickCursorRight(stepX);
        if (m.up > 0) movePickCursorUp(stepY);
        if (m.up < 0) movePickCursorDown(stepY);
        return true;
    }
    return false;
}

// Escape: the outlines go first, since the screen put back under them still
// holds the messages, which are then erased. 0 when outlines were erased.
int16_t leavePickMode(bool& outlinesDrawn, OutlineUnderlay& underlay, const PickRequest& r) {
    const bool erased = outlinesDrawn;
    if (erased) toggleOutlines(r, outlinesDrawn, underlay);
    showPickMessages(r.view, 0);
    // Must come after the toggle, which ends by showing the cursor again.
    hidePickCursor();
    return erased ? 0 : 1;
}

}  // namespace

// Ties go to the catalogue object, then (between a body and a comet) to the comet.
PickChoice choosePick(double catalogueDistance, double bodyDistance, double cometDistance) {
    if (catalogueDistance >= kNoPickDistance && bodyDistance >= kNoPickDistance &&
        cometDistance >= kNoPickDistance)
        return PickChoice::None;
    // Written as "not nearer" so that equal distances stay with the catalogue: 2, 2 and 3, all
    // below kNoPickDistance, give Catalogue. With 3, 2 and 2 the test below finds the body no
    // nearer than the comet and the comet wins.
    if (!(bodyDistance < catalogueDistance) && !(cometDistance < catalogueDistance))
        return PickChoice::Catalogue;
    if (bodyDistance < cometDistance) return PickChoice::Body;
    return PickChoice::Comet;
}

// Returns when the user leaves, with leavePickMode's result: 0 when outlines had to be erased, 1
// otherwise.
int16_t runPickMode(const PickRequest& r) {
    bool outlinesDrawn = false;
    OutlineUnderlay underlay;
    dropMouseMotion();
    showPickCursor();
    playCue(1, SoundCue::Success);
    // Set again only after a command that erased the prompts, so plain cursor moves do not redraw
    // them.
    bool showMessages = true;
    InputReader input;
    for (;;) {
        if (showMessages) showPickMessages(r.view, kMessageColour);
        showMessages = false;
        const PointerEvent p = waitPointerEvent(input);
        // Moves are tried first and need no view; a command must also be bound for the current
        // view. In the orbit view "o" finds no binding and is ignored.
        if (moveCursor(p)) continue;
        const PickBinding* b = findBinding<PickAction>(kPickBindings, p.event, pickViewBit(r.view));
        if (!b) continue;
        switch (b->action) {
            case PickAction::Select:
                select(r);
                showMessages = true;
                break;
            case PickAction::Outlines:
                toggleOutlines(r, outlinesDrawn, underlay);
                break;
            case PickAction::Print:
                // The prompts are erased before printing, so they do not appear on the page.
                showPickMessages(r.view, 0);
                printWithMessage();
                showMessages = true;
                break;
            case PickAction::Leave:
                return leavePickMode(outlinesDrawn, underlay, r);
        }
    }
}
