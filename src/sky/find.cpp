// Find by name pattern: the dialogue box, the pattern match, the offers
// from the comets, the bodies and the catalogue file, and the placing of
// the found object in the current view.
#include "sky/find.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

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
#include "devices/sound.h"
#include "sky/catalogue_places.h"
#include "sky/pick_cursor.h"
#include "sky/projections.h"

namespace {

// Longest pattern typePattern accepts; findObject gives the buffer one place more for the closing
// zero.
constexpr int16_t kPatternChars = 10;
constexpr int16_t kFrameColour = 15;
constexpr int16_t kTextColour = 11;
constexpr int kEnter = 13, kBackspace = 8, kEscape = 27;

// The found kind before anything is chosen, and after an abort.
constexpr int16_t kNothingChosen = -1;
// Negative like kNothingChosen, so refuseChoice answers both with its first message and never uses
// them as an index.
constexpr int16_t kAborted = -2;
// Must not be below kBodyCount: a catalogue choice that passes its own tests in refuseChoice still
// meets the body test there, which would index showBody with it.
constexpr int16_t kCatalogueKind = 11;

std::string lowered(const char* text) {
    // matchPattern compares characters exactly, so names and pattern are both lowered first. The
    // cast keeps characters above 127 from reaching tolower as negative numbers, which it does not
    // allow.
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool patternCharacter(int key) {
    // Capitals need no test because readLoweredKey has lowered them. A space or punctuation mark
    // cannot be typed; the user puts ? in its place, as in m?31 for "M 31".
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == '*' || key == '?';
}

// One key from the console, in small letters. An extended key is taken whole
// (its scan code read and dropped) and comes back as 0.
int readLoweredKey() {
    const int key = readKeyCode();
    if (key == 0) {
        readKeyCode();
        return 0;
    }
    return std::tolower(key);
}

void drawBoxText(int16_t x, int16_t y, const char* text, int16_t colour) {
    drawText(x, y, text, TextStyle{0, 2, 0, 0, 1, 1}, colour);
}

// Typing the pattern into buffer (maxLen characters at most).
void typePattern(int16_t maxLen, char* buffer, int16_t cw, int16_t ch) {
    // Here i is both the count of characters held and the index of the next one. Enter with at
    // least one character is the only way out; Escape gets the failure cue like any other key
    // outside the pattern.
    int i = 0;
    for (;;) {
        const int key = readLoweredKey();
        if (key == kEnter) {
            if (i == 0) {
                playCue(1, SoundCue::Failure);
                continue;
            }
            buffer[i] = '\0';
            return;
        }
        if (key == kBackspace) {
            if (i == 0) {
                playCue(1, SoundCue::Failure);
                continue;
            }
            // Stepping back first makes i the index of the last character, which is then drawn
            // over in colour 0 in its own column. After "m31", i goes from 3 to 2 and the 1 in
            // column 7 is erased.
            --i;
            const char gone[2] = {buffer[i], '\0'};
            drawBoxText(static_cast<int16_t>((i + 5) * cw), static_cast<int16_t>(2 * ch), gone, 0);
            continue;
        }
        // A full buffer refuses the key, which leaves buffer[maxLen] free for the closing zero.
        if (!patternCharacter(key) || i == maxLen) {
            playCue(1, SoundCue::Failure);
            continue;
        }
        const char typed[2] = {static_cast<char>(key), '\0'};
        // The arrow stands in columns 2 and 3 of this row, so typing begins at column 5, after one
        // blank.
        drawBoxText(static_cast<int16_t>((i + 5) * cw), static_cast<int16_t>(2 * ch), typed, kTextColour);
        buffer[i++] = static_cast<char>(key);
    }
}

// A question box; the answer key in small letters (0 for an extended key).
int askKey(const char* l1, const char* l2, const char* l3) {
    // The one-key mode of messageBox fills key[0] alone and leaves its box open, so the box is
    // closed here.
    char key[2] = {};
    messageBox(l1, l2, l3, 1, key);
    closeTextBox();
    if (static_cast<unsigned char>(key[0]) == 0) return 0;
    return std::tolower(static_cast<unsigned char>(key[0]));
}

void showFailure(const char* l1, const char* l2, const char* l3) {
    playCue(1, SoundCue::Failure);
    askKey(l1, l2, l3);
}

// What the search chose.
struct Found {
    // The kind tells which other fields count: a comet's own kind goes with comet, kCatalogueKind
    // with record and recordNumber, and a body number needs neither. The comet pointer leads into
    // the catalogue's list and is not owned.
    int16_t kind = kNothingChosen;
    CometRecord* comet = nullptr;
    StarRecord record;
    int32_t recordNumber = -1;
};

constexpr int16_t kBodyOrder[] = {Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon};

// Offers the matching comets, then the matching bodies; false when the
// user quit.
bool offerCometsAndBodies(const Catalogue& catalogue, const char* pattern, Found& found) {
    // True means only that the user did not quit. findObject looks at found.kind to tell a choice
    // from no match. A name too long for text is cut by snprintf, on the screen only; the match
    // uses the full name.
    char text[48];
    for (CometRecord* c = catalogue.comets; c; c = c->next) {
        if (!matchPattern(lowered(c->name).c_str(), pattern)) continue;
        std::snprintf(text, sizeof text, "Comet %s", c->name);
        const int16_t answer = askIsThisIt(text);
        // Quitting leaves the kind at kNothingChosen, so the user then sees the "Nothing found"
        // message.
        if (answer == -2) return false;
        if (answer == 1) {
            found.kind = c->kind;
            found.comet = c;
            return true;
        }
    }
    for (int16_t body : kBodyOrder) {
        if (!matchPattern(lowered(fullBodyName(body)).c_str(), pattern)) continue;
        const int16_t answer = askIsThisIt(fullBodyName(body));
        if (answer == -2) return false;
        if (answer == 1) {
            found.kind = body;
            return true;
        }
    }
    return true;
}

void showSearching() {
    // With length 0 messageBox draws and returns at once, so the box stays up during the scan and
    // the caller must close it.
    messageBox("Searching ...", "Press ESC to abort", nullptr, 0, nullptr);
}

// Offers the matching records of the catalogue file, one per run of equal
// name and constellation. A file that cannot be read ends the stage.
void offerCatalogue(const char* pattern, Found& found) {
    showSearching();
    std::string lastName, lastConstellation;
    scanStarRecords([&](int32_t index, const StarRecord& record) {
        // keyWaiting is asked first so that the scan does not stop to wait for a key. Any key
        // other than Escape is read and dropped.
        if (keyWaiting() && readKeyCode() == kEscape) {
            found.kind = kAborted;
            return false;
        }
        if (!matchPattern(lowered(record.name).c_str(), pattern)) return true;
        // Only the last record offered is compared, so equal records are skipped when no other
        // match lies between them. The names are stored before the question, so one "no" covers
        // the whole run.
        if (lastName == record.name && lastConstellation == record.constellation) return true;
        lastName = record.name;
        lastConstellation = record.constellation;
        char text[64];
        std::snprintf(text, sizeof text, "%s in %s", record.name, record.constellation);
        // The searching box gives way to the question, and is put up again below if the answer is
        // no.
        closeTextBox();
        const int16_t answer = askIsThisIt(text);
        if (answer == -2) return false;
        if (answer == 1) {
            found.kind = kCatalogueKind;
            // The record is copied, so the choice outlasts this callback.
            found.record = record;
            found.recordNumber = index;
            return false;
        }
        showSearching();
        return true;
    });
}

bool loadedFromCatalogue(const Catalogue& catalogue, int32_t recordNumber) {
    // The walk starts at list.next because list itself is only the head of the chain. The file can
    // hold records that were not loaded, and the scan offers those too.
    for (const CatalogueObject* o = catalogue.list.next; o; o = o->next)
        if (o->index == recordNumber) return true;
    return false;
}

// The message for a choice that the request's switches and cut-off keep off
// the view (or that is not in the catalogue); false when it can be shown.
bool refuseChoice(const SkyDisplayRequest& r, const Found& f) {
    const Catalogue& catalogue = *r.catalogue;
    char text[48];
    // This test must come first: the later ones take the kind as a real choice, and the last uses
    // it as an index.
    if (f.kind < 0) {
        showFailure("Nothing found", "Press any Key", nullptr);
    } else if (f.kind == kCatalogueKind && !r.displayStars) {
        showFailure("STARS are currently", "turned OFF", "Press any Key");
    } else if (f.kind == kCatalogueKind && f.record.magnitude > r.style.faintestMagnitude) {
        std::snprintf(text, sizeof text, "Objects of magnitude %1.2lf",
                      static_cast<double>(f.record.magnitude));
        showFailure(text, "are currently turned OFF", "Press any Key");
    } else if (f.kind == kCatalogueKind && !loadedFromCatalogue(catalogue, f.recordNumber)) {
        showFailure("Selected object was not", "loaded from starfile", "Press any Key");
    } else if ((f.kind == kKindPeriodicComet || f.kind == kKindParabolicComet) && !r.showComets) {
        showFailure("Comets are currently", "turned OFF", "Press any Key");
    } else if (f.kind < kBodyCount && (!r.showBody || r.showBody[f.kind] != 1)) {
        std::snprintf(text, sizeof text, "%s is currently", fullBodyName(f.kind));
        showFailure(text, "turned OFF", "Press any Key");
    } else {
        return false;
    }
    return true;
}

void positionOf(const Found& f, DayNumber d, EphemerisModel model, const GeoPlace& observer, double& ra,
                double& dec) {
    // The place comes from the same model as the view's. The last branch takes the kind as a body
    // number, so refuseChoice must have turned away negative kinds before this is called.
    if (f.kind == kCatalogueKind) {
        shownPlace(cataloguePlacer(model, d), f.recordNumber, f.record.rightAscension, f.record.declination,
                   ra, dec);
    } else if (f.comet) {
        const CometSkyPlace place = cometSkyPlace(model, d, *f.comet, observer);
        ra = place.raHours;
        dec = place.decDegrees;
    } else {
        const BodySkyPlace place = bodySkyPlace(model, f.kind, d, observer);
        ra = place.raHours;
        dec = place.decDegrees;
    }
}

void showBelowHorizon(double altitudeDeg) {
    char text[40];
    // The altitude arrives as zero or less, so its sign is turned: -12.34 is shown as 12.3.
    std::snprintf(text, sizeof text, "Object is %1.1lf\370", -altitudeDeg);
    showFailure(text, "below the horizon.", "Press any Key");
}

// The view's part: whether the object can be shown, with the adjustment
// offered; false when nothing is to be shown. point receives where it is.
// The zenith view angle, when the user accepts a lower one, goes into the
// result.
struct Placing {
    // The window and viewDirection pointers lead to the caller's own values, so an accepted
    // adjustment changes the caller's view. The style is a copy, which is why a new zenith angle
    // has to travel back in the result. Altitude and azimuth are not filled for the sky map.
    int16_t view;
    double ra, dec, altitude, azimuth, magnitude;
    SkyWindow* window;
    double* viewDirection;
    SkyStyle style;
};

bool placeInZenith(Placing& p, FoundInView& result, ScreenPoint& point) {
    if (p.altitude <= 0) {
        showBelowHorizon(p.altitude);
        return false;
    }
    if (p.altitude <= p.style.zenithViewAngleDeg) {
        playCue(1, SoundCue::Failure);
        // Only n declines; any other key accepts the adjustment.
        if (askKey("Object is lower than the", "current Zenith View Angle", "Adjust? (Y or N)") == 'n')
            return false;
        // The new limit lies 5 degrees below the object but not under 0: altitude 12 gives 7,
        // altitude 3 gives 0. It is set before projecting so that the point fits the changed view.
        p.style.zenithViewAngleDeg = p.altitude - 5 < 0 ? 0 : p.altitude - 5;
        result.zenithViewAngleDeg = p.style.zenithViewAngleDeg;
        result.shown = 2;
    }
    point = projectZenith(p.style, HorizonPoint{.altitudeDegrees = p.altitude, .azimuthDegrees = p.azimuth},
                          PlotSymbol{.trails = 1, .magnitude = p.magnitude});
    return true;
}

bool placeInSkyMap(const Placing& p, FoundInView& result, ScreenPoint& point) {
    if (!p.window) return false;
    SkyWindow& w = *p.window;
    if (!insideSkyWindow(p.ra, p.dec, w.raLeft, w.raRight, w.decTop, w.decBottom)) {
        playCue(1, SoundCue::Question);
        if (askKey("Object is out of current", "Map boundary. Adjust ?", "(Y or N)") == 'n') return false;
        // The edges are references into the caller's window, so the map itself moves; the
        // projection below then uses the new edges.
        centreSkyWindow(p.ra, p.dec, w.raLeft, w.raRight, w.decTop, w.decBottom);
        result.shown = 2;
    }
    point = projectSkyMap(p.style, SkyPoint{.raHours = p.ra, .decDegrees = p.dec}, w,
                          PlotSymbol{.trails = 1, .magnitude = p.magnitude});
    return true;
}

bool placeInHorizon(const Placing& p, FoundInView& result, ScreenPoint& point) {
    if (p.altitude <= 0) {
        showBelowHorizon(p.altitude);
        return false;
    }
    double direction = p.viewDirection ? *p.viewDirection : 180.0;
    // The view is left as it is while the object lies less than 86 degrees to either side of its
    // direction.
    if (outsideViewSpan(p.azimuth, direction, 86)) {
        playCue(1, SoundCue::Question);
        if (askKey("Object is outside the", "current view area", "Adjust? (Y or N)") == 'n') return false;
        result.shown = 2;
        // The direction turns one way in steps of 45 degrees. The accepted arc is 92 degrees wide,
        // more than a step, so no azimuth can be stepped over and the loop ends within one turn.
        // From 180 with the object at azimuth 20 it passes 225, 270 and 315 and stops at 0.
        while (outsideViewSpan(p.azimuth, direction, 46)) {
            direction += 45;
            if (direction >= 360) direction -= 360;
        }
        // Without a caller's direction the turned one serves this projection only.
        if (p.viewDirection) *p.viewDirection = direction;
    }
    point = projectHorizon(p.style, HorizonPoint{.altitudeDegrees = p.altitude, .azimuthDegrees = p.azimuth},
                           direction, PlotSymbol{.trails = 1, .magnitude = p.magnitude});
    return true;
}

}  // namespace

void messageBox(const char* l1, const char* l2, const char* l3, int16_t maxLen, char* buffer) {
    // The length chooses the mode: 0 only shows the box, 1 reads a single key into buffer[0] with
    // no closing zero, and more reads a pattern, for which buffer needs maxLen + 1 places. The box
    // is left open in each mode for the caller to close.
    const char* lines[3] = {l1, l2, l3};
    int n = 3;
    // An input row needs the arrow, a blank and the typed characters, hence the 3 added. Four more
    // columns make the margins: the 28 characters of "Enter Pattern (*,? are wild)" give a box 32
    // columns wide.
    size_t longest = maxLen > 0 ? static_cast<size_t>(maxLen) + 3 : 3;
    for (const char* line : lines) {
        if (!line) continue;
        ++n;
        longest = std::max(longest, std::strlen(line));
    }
    int16_t ch = 0, cw = 0;
    measureText("W", TextStyle{0, 0, 0, 0, 1, 2}, ch, cw);
    const bool open = openTextBox(ScreenPoint{5, 5}, static_cast<int16_t>((longest + 4) * cw),
                                  static_cast<int16_t>(n * 2 * ch + 4), ch, 0, kFrameColour) == 0;
    // If the box could not be opened its text is left out, but the key or pattern is still read
    // below.
    if (open) {
        for (int i = 0; i < 3; ++i)
            if (lines[i])
                drawBoxText(static_cast<int16_t>(2 * cw), static_cast<int16_t>((4 + 2 * i) * ch), lines[i],
                            kTextColour);
        if (maxLen > 1)
            drawBoxText(static_cast<int16_t>(2 * cw), static_cast<int16_t>(2 * ch), "->", kTextColour);
    }
    if (maxLen == 1) {
        const int key = readKeyCode();
        if (buffer) buffer[0] = static_cast<char>(key);
        if (key == 0) readKeyCode();  // an extended key is taken whole
        return;
    }
    if (maxLen > 1 && buffer) typePattern(maxLen, buffer, cw, ch);
}

int16_t askIsThisIt(const char* text) {
    // Other keys, extended ones included, ask the question again. Escape counts as Q.
    for (;;) {
        playCue(1, SoundCue::Question);
        const int key = askKey("Is this it?", text, "(Y / N / Q)");
        if (key == 'y') return 1;
        if (key == 'n') return 0;
        if (key == 'q' || key == kEscape) return -2;
    }
}

// Glob matching by backtracking to the last star: the same answers as
// trying every split at each star, in time proportional to the lengths'
// product at worst.
int16_t matchPattern(const char* text, const char* pattern) {
    const char* starPattern = nullptr;
    const char* starText = nullptr;
    while (*text) {
        if (*pattern == '*') {
            // Remembers the pattern just after the star and the text where the star's share ends,
            // at first taking no characters.
            starPattern = ++pattern;
            starText = text;
            if (!*pattern) return 1;
        } else if (*pattern == '?' || (*pattern && *pattern == *text)) {
            ++pattern;
            ++text;
        } else if (starPattern) {
            // On a mismatch the last star takes one character more and matching resumes after it.
            // For "abc123" and "*12?" the star grows over a, b and c, then 1 and 2 match and ?
            // takes the 3.
            pattern = starPattern;
            text = ++starText;
        } else {
            // The whole name must match, not just its beginning: "m3" fails on "m31" here, with
            // the pattern used up and no star to fall back on.
            return 0;
        }
    }
    while (*pattern == '*') ++pattern;
    // Once the text has ended, only stars may be left over, since each can stand for nothing.
    return *pattern ? 0 : 1;
}

int16_t insideSkyWindow(double ra, double dec, double raLeft, double raRight, double decTop,
                        double decBottom) {
    // An object exactly on the upper or lower edge counts as outside.
    if (dec >= decTop || dec <= decBottom) return 0;
    if (raLeft == raRight) return 1;  // the whole circle
    // Right ascension grows to the left, so the left edge is normally the larger.
    if (raLeft > raRight) return raRight <= ra && ra <= raLeft ? 1 : 0;
    // The window crosses 0h: with left 2 and right 22, both 23 and 1 are inside and 12 is outside.
    return ra > raRight || ra < raLeft ? 1 : 0;
}

void centreSkyWindow(double ra, double dec, double& raLeft, double& raRight, double& decTop,
                     double& decBottom) {
    // Width and height are taken before the edges are overwritten through the references. Left 2
    // and right 22 give 4 hours; equal edges give 24, and they come out equal again, so a whole
    // circle stays whole.
    const double width = raLeft > raRight ? raLeft - raRight : raLeft + (24 - raRight);
    const double height = decTop - decBottom;
    decTop = dec + height / 2;
    decBottom = dec - height / 2;
    raLeft = ra + width / 2;
    raRight = ra - width / 2;
    // Brings the edges back into 0 to 24 hours: centre 23 and width 4 give left 25, which becomes
    // 1, and right 21.
    if (raLeft >= 24) raLeft -= 24;
    if (raRight < 0) raRight += 24;
}

int16_t outsideViewSpan(double az, double dir, int16_t half) {
    // One correction by 360 is enough for a direction from 0 up to 360 and a half-width under 180.
    double upper = dir + half;
    if (upper >= 360) upper -= 360;
    double lower = dir - half;
    if (lower < 0) lower += 360;
    if (upper > lower) return az >= upper || az <= lower ? -1 : 0;
    // The span crosses north. Direction 20 with half 86 runs from 294 to 106, so azimuth 350 is
    // inside and 200 outside. An azimuth exactly on an edge is outside, as in the plain case.
    return az < upper || az > lower ? 0 : -1;
}

FoundInView findObject(const SkyDisplayRequest& r, DayNumber d, double greenwichHours) {
    const Catalogue& catalogue = *r.catalogue;
    const int16_t view = r.view;
    const EphemerisModel model = r.ephemeris;
    placePickCursor(static_cast<int16_t>(graphicsState().maxX - 10), 150);
    if (mousePresent()) {
        int16_t dx = 0, dy = 0;
        readMouseMotion(dx, dy);
    }
    playCue(1, SoundCue::Success);
    char typed[kPatternChars + 1] = {};
    messageBox("Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", kPatternChars, typed);
    closeTextBox();
    const std::string pattern = lowered(typed);

    Found found;
    // The file is scanned only if the user neither quit nor chose a comet or body.
    if (offerCometsAndBodies(catalogue, pattern.c_str(), found) && found.kind == kNothingChosen)
        offerCatalogue(pattern.c_str(), found);
    closeTextBox();
    if (refuseChoice(r, found)) return {};

    // Only a catalogue record brings a magnitude; comets and bodies are given 0.
    Placing p{view,     0,
              0,        0,
              0,        found.kind == kCatalogueKind ? found.record.magnitude : 0.0,
              r.window, r.viewDirection,
              r.style};
    const GeoPlace& place = r.place;
    positionOf(found, d, model, place, p.ra, p.dec);
    // The sky map works in right ascension and declination alone, so the horizontal place is
    // worked out just for the other views.
    if (view != SkyMapView) {
        const HorizonPoint h = equatorialToHorizontalBy(model, SkyPoint{.raHours = p.ra, .decDegrees = p.dec},
                                                        place, d, greenwichHours);
        p.altitude = h.altitudeDegrees;
        p.azimuth = h.azimuthDegrees;
    }
    // Starts as shown in the unchanged view; the placing functions raise the 1 to 2 when the user
    // accepts an adjustment.
    FoundInView result{1, std::nullopt};
    ScreenPoint point;
    const bool shown = view == ZenithView   ? placeInZenith(p, result, point)
                       : view == SkyMapView ? placeInSkyMap(p, result, point)
                                            : placeInHorizon(p, result, point);
    if (!shown) return {};
    // Reached only when the object was placed, so a refusal never moves the cursor to an unset
    // point.
    placePickCursor(point.x, point.y);
    return result;
}
