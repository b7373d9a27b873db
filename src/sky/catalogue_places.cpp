/*
 * Converts star places between catalogue coordinates and the coordinates shown for a day, changing
 * them only under the Accurate model. A placer carries the frame for one day, so one placer serves
 * a whole pass over the objects; under another model both conversions hand the coordinates through
 * unchanged.
 */
#include "sky/catalogue_places.h"

#include <cmath>

#include "catalogue/star_motions.h"
#include "core/catalogue_records.h"
#include "sky/shown_objects.h"

namespace {

constexpr double kRefreshDays = 1.0;

}  // namespace

CataloguePlacer cataloguePlacer(EphemerisModel model, DayNumber d) {
    CataloguePlacer placer;
    if (model != EphemerisModel::Accurate) return placer;
    placer.ofDate = true;
    placer.frame = starFrame(accurateSky(d, GeoPlace{}));
    return placer;
}

void shownPlace(const CataloguePlacer& placer, int32_t recordIndex, double raHours, double decDegrees,
                double& shownRaHours, double& shownDecDegrees) {
    if (!placer.ofDate) {
        shownRaHours = raHours;
        shownDecDegrees = decDegrees;
        return;
    }
    // A negative index means no catalogue record, so the place is converted with a default motion.
    const StarMotion motion = recordIndex >= 0 ? starMotionOf(recordIndex) : StarMotion{};
    apparentStarPlace(placer.frame, raHours, decDegrees, motion, shownRaHours, shownDecDegrees);
}

void cataloguePlace(const CataloguePlacer& placer, double shownRaHours, double shownDecDegrees,
                    double& raHours, double& decDegrees) {
    raHours = shownRaHours;
    decDegrees = shownDecDegrees;
    if (placer.ofDate) catalogueStarPlace(placer.frame, shownRaHours, shownDecDegrees, raHours, decDegrees);
}

void placeShownObjectsAt(ShownObjects& shown, EphemerisModel model, DayNumber d) {
    if (model != EphemerisModel::Accurate) return;
    // The stored day moves only on a refresh, so small steps add up: from day 100.0, 100.4 and
    // 100.8 return here and 101.2 recomputes, as would 99.0.
    if (std::fabs(d - shown.placesDayNumber) < kRefreshDays) return;
    const CataloguePlacer placer = cataloguePlacer(model, d);
    for (ShownObject& o : shown.objects) {
        // Catalogue objects restart from their record's coordinates, so repeated refreshes do not
        // pile up corrections on them.
        shownPlace(placer, o.object ? o.object->index : -1, o.object ? o.object->rightAscension : o.raHours,
                   o.object ? o.object->declination : o.decDeg, o.raHours, o.decDeg);
        o.direction = equatorialDirection(SkyPoint{.raHours = o.raHours, .decDegrees = o.decDeg});
    }
    refreshShownColumns(shown);
    shown.placesDayNumber = d;
}
