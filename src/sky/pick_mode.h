// Pick mode: the display frozen, an arrow cursor moved with the keys or the
// mouse, the object under it selected and described in an information box,
// the constellation outlines toggled and the screen printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"
#include "core/sky_window.h"
#include "sky/sky_style.h"

struct CatalogueObject;
struct CometRecord;
struct ShownObjects;

// What the caller hands to pick mode. view: 0 horizon, 1 zenith, 2 sky map,
// 3 the orbit display seen from above; 4 is treated as 3 where it matters
// and otherwise selects nothing.
struct PickRequest {
    int16_t view = HorizonView;
    double viewDirectionDeg = 180;
    GeoPlace place;  // the observer's
    DayNumber dayNumber = 0;
    double greenwichHours = 0;
    const int16_t* showBody = nullptr;     // 11 switches; any non-zero entry may be picked
    const SkyWindow* window = nullptr;     // sky map
    const Catalogue* catalogue = nullptr;  // its objects and comets are picked
    ShownObjects* shown =
        nullptr;  // the sky display's shown objects: a chosen one's drawn point is kept there
    int16_t enlargedStars = 0;
    int16_t orbitScale = 21;  // view 3: AU across the screen height
    int16_t showComets = 1;   // 0: no comet is picked
    EphemerisModel ephemeris = EphemerisModel::Classic;
    SkyStyle style{};  // the view's symbols and zenith view angle
};

// Runs until Escape (or the right button). 0 when the outlines were drawn
// and have been erased on leaving, else 1.
int16_t runPickMode(const PickRequest& request);

// Which candidate a selection takes, from the three searches' distances
// (kNoPickDistance where a search found nothing).
enum class PickChoice { None, Catalogue, Body, Comet };
PickChoice choosePick(double catalogueDistance, double bodyDistance, double cometDistance);

// What was selected, with the values the information box shows.
struct PickedObject {
    int16_t view = HorizonView;
    PickChoice choice = PickChoice::None;
    double altitudeDeg = 0, azimuthDeg = 0;  // views 0 and 1
    bool positionKnown = false;
    double raHours = 0, decDeg = 0;
    double angleDeg = 0, radiusAu = 0;  // views 3 and 4: the point under the cursor
    double sunDistanceAu = 0, earthDistanceAu = 0;
    CatalogueObject* object = nullptr;
    int16_t body = -1;
    double phaseDeg = 0;
    double magnitude = 0;
    const CometRecord* comet = nullptr;
    // A body in the accurate model: the phase shown is its phase angle and
    // the lit part of its disc (in the classic model, the symbol argument).
    bool physical = false;
    double phaseAngleDeg = 0, illuminatedFraction = 0;
};

// One line of the information box; column is drawn 8 character widths to
// the right of the line's start.
struct InfoLine {
    std::string text;
    bool blankBefore = false;
    std::string column;
};
// The box's lines in their order. A catalogue object's record is read from
// the catalogue file each time; without the file its lines are left out.
std::vector<InfoLine> infoBoxLines(const PickedObject& picked);
// The box's left edge: clear of the cursor at cursorX.
int16_t infoBoxX(int16_t cursorX);
