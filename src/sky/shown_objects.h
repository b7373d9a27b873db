// The catalogue objects one sky display run shows, gathered into one
// contiguous array at each redraw with what a pass needs of each (its place
// and the sines and cosines of it, its kind and magnitude), and where each
// was last drawn. Where an object stands on the screen is the display's
// state, not the catalogue's: the catalogue list only holds what the files say.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/comets.h"
#include "astro/horizontal_frame.h"
#include "core/screen_point.h"

struct CatalogueObject;
struct CometRecord;

struct ShownObject {
    EquatorialDirection direction;  // of the place below, computed at gathering
    double raHours = 0;
    double decDeg = 0;
    double magnitude = 0;
    int16_t kind = 0;
    const CatalogueObject* object = nullptr;
};

// The same places in single precision, one array for each value, for the
// pass's placement of every object in one sweep: the direction's components
// in the equator's axes (x towards 0h, y towards 6h, z towards the north
// pole) for the horizon and zenith views, right ascension and declination
// for the sky map. A sweep reads 12 or 8 bytes an object.
struct ShownColumns {
    std::vector<float> dirX, dirY, dirZ, raHours, decDeg;
};

// What drawing an object's symbol takes.
struct ShownLook {
    float magnitude = 0;  // as the catalogue holds it
    int16_t kind = 0;
};

// In list order, so the pass draws them in the catalogue's order. The
// entries of the arrays go together by index.
struct ShownObjects {
    std::vector<ShownObject> objects;
    ShownColumns columns;
    std::vector<ShownLook> looks;
    std::vector<ScreenPoint> points;  // where each was last drawn; x = -1 when not drawn
    // The pass's placements (placeShownObjects) and for each its flags.
    std::vector<ScreenPoint> next;
    std::vector<uint8_t> flags;
    // The moment (day count) whose apparent places the objects hold in the
    // accurate model (placeShownObjectsAt); NaN while they hold the catalogue's.
    double placesDayNumber = NAN;
};
// placeShownObject decides the point.
constexpr uint8_t kPlacementUnsure = 1;
// The point differs from the one last drawn.
constexpr uint8_t kPlacementMoved = 2;

// A comet's place as last computed: while the comet cannot have moved far
// enough from it to change its pixel, a pass places the comet from it.
struct CometPlaceMemory {
    bool known = false;
    DayNumber day = 0;               // when it was computed
    EquatorialDirection direction;   // of the ecliptic place
    double raHours = 0, decDeg = 0;  // the same as eclipticToEquatorial gives it
    double earthDistanceAu = 0;
};

// A comet as the pass places it: its orbit's constants and speed bound, the
// last solution of Kepler's equation and the last place, and where it was
// last drawn.
struct ShownComet {
    CometOrbit orbit;
    double speedBoundAuPerDay = 0;
    KeplerMemory kepler;
    CometPlaceMemory place;
    int16_t kind = 0;
    ScreenPoint point{};
    const CometRecord* record = nullptr;
};

// Every comet of the list from `first` on, in order, none drawn yet.
void gatherShownComets(std::vector<ShownComet>& comets, const CometRecord* first);

// Every object after the sentinel `head` that is not hidden (kind 14), none
// of them drawn yet. The array's storage is kept from one gathering to the next.
void gatherShownObjects(ShownObjects& shown, const CatalogueObject* head);
// Takes the single-precision columns again from the objects' places, after
// those changed.
void refreshShownColumns(ShownObjects& shown);
// Records that `object` now stands at `point` (pick mode draws its choice
// plainly, so the next pass must erase it there). An object that is not in
// the array is ignored.
void keepDrawnPoint(ShownObjects& shown, const CatalogueObject* object, ScreenPoint point);
// Where `object` was last drawn; (-1, -1) when it is not shown or not drawn.
ScreenPoint drawnPoint(const ShownObjects& shown, const CatalogueObject* object);
