// Gathering the shown catalogue objects and looking one up.
#include "sky/shown_objects.h"

#include "astro/comet_drift.h"
#include "catalogue/catalogue_files.h"

namespace {

void clearColumns(ShownColumns& c) {
    for (std::vector<float>* column : {&c.dirX, &c.dirY, &c.dirZ, &c.raHours, &c.decDeg}) column->clear();
}

// The products are formed from the object's sines and cosines and only the results are narrowed to
// float. A place at 6h on the equator gives about (0, 1, 0).
void addColumns(ShownColumns& c, const ShownObject& s) {
    c.dirX.push_back(float(s.direction.cosDec * s.direction.cosRa));
    c.dirY.push_back(float(s.direction.cosDec * s.direction.sinRa));
    c.dirZ.push_back(float(s.direction.sinDec));
    c.raHours.push_back(float(s.raHours));
    c.decDeg.push_back(float(s.decDeg));
}

}  // namespace

void gatherShownObjects(ShownObjects& shown, const CatalogueObject* head) {
    shown.objects.clear();
    clearColumns(shown.columns);
    shown.looks.clear();
    // NaN compares unequal to every day number, so no earlier moment can pass for the one these
    // fresh catalogue places belong to.
    shown.placesDayNumber = NAN;
    // The walk starts after the sentinel; a null head leaves every array empty.
    for (const CatalogueObject* o = head ? head->next : nullptr; o; o = o->next) {
        // Skipped before anything is appended, so that objects, columns and looks keep one index
        // per object.
        if (o->kind == kKindHidden) continue;
        ShownObject s;
        s.raHours = o->rightAscension;
        s.decDeg = o->declination;
        s.direction = equatorialDirection(SkyPoint{.raHours = s.raHours, .decDegrees = s.decDeg});
        s.magnitude = o->magnitude;
        s.kind = o->kind;
        s.object = o;
        shown.objects.push_back(s);
        addColumns(shown.columns, s);
        shown.looks.push_back(ShownLook{o->magnitude, o->kind});
    }
    const size_t n = shown.objects.size();
    // Overwrites every entry even when the count is unchanged, since an index may now mean another
    // object.
    shown.points.assign(n, ScreenPoint{});
    shown.next.assign(n, ScreenPoint{});
    shown.flags.assign(n, 0);
}

// Points and looks stay as they are, so a symbol already on the screen can still be erased where
// it stands.
void refreshShownColumns(ShownObjects& shown) {
    clearColumns(shown.columns);
    for (const ShownObject& s : shown.objects) addColumns(shown.columns, s);
}

// Each entry starts with empty Kepler and place memories, and borrows its record, which must
// outlive it.
void gatherShownComets(std::vector<ShownComet>& comets, const CometRecord* first) {
    comets.clear();
    for (const CometRecord* c = first; c; c = c->next) {
        ShownComet s;
        s.orbit = cometOrbit(*c);
        s.speedBoundAuPerDay = cometRelativeSpeedBoundAuPerDay(s.orbit);
        s.kind = c->kind;
        s.record = c;
        comets.push_back(s);
    }
}

namespace {

// The object's place in the array, or the array's size when it is not there.
size_t findShown(const ShownObjects& shown, const CatalogueObject* object) {
    // A linear search by address, not by name or place.
    size_t i = 0;
    while (i < shown.objects.size() && shown.objects[i].object != object) ++i;
    return i;
}

}  // namespace

void keepDrawnPoint(ShownObjects& shown, const CatalogueObject* object, ScreenPoint point) {
    const size_t i = findShown(shown, object);
    if (i < shown.points.size()) shown.points[i] = point;
}

ScreenPoint drawnPoint(const ShownObjects& shown, const CatalogueObject* object) {
    const size_t i = findShown(shown, object);
    return i < shown.points.size() ? shown.points[i] : ScreenPoint{};
}
