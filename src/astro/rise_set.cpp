#include "astro/rise_set.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

void riseSet(const SkyPoint& sky, const GeoPlace& place, DayNumber d0, double& riseHours, double& setHours) {
    const double raHours = sky.raHours;
    const double longitudeDegrees = place.longitudeWestDegrees;
    const double c = -tanDegrees(place.latitudeDegrees) * tanDegrees(sky.decDegrees);
    if (c > 1.0) {
        riseHours = setHours = kNeverRises;
        return;
    }
    if (c < -1.0) {
        riseHours = setHours = kNeverSets;
        return;
    }
    const double h = acosDegrees(c) / 15.0;
    const double riseSidereal = reduceRange(24.0 + raHours - h, 24.0);
    const double setSidereal = reduceRange(raHours + h, 24.0);
    riseHours = siderealToUniversal(localToGreenwichSidereal(riseSidereal, longitudeDegrees), d0);
    setHours = siderealToUniversal(localToGreenwichSidereal(setSidereal, longitudeDegrees), d0);
}

namespace {

// The Moon's place is that of 0h Greenwich time after the local date: of an
// event at the local hours on the date and on the next date, the hours
// describe the one nearer that instant (offsetWestHours: local time +
// offset = Greenwich time). 1 for the next date, else 0.
int nearerDateOffset(double localHours, double offsetWestHours) {
    const double fromPlaceOnDate = std::fabs(localHours + offsetWestHours - 24.0);
    const double fromPlaceOnNextDate = std::fabs(localHours + offsetWestHours);
    return fromPlaceOnNextDate < fromPlaceOnDate ? 1 : 0;
}

// The meridian crossing of a right ascension (hours) for the observer on the
// local date: local civil hours 0..24 from the Greenwich hours of d0's
// sidereal conversion, as for the rise and set.
void addTransit(DailyRiseSet& r, int body, double raHours, double longitudeDegrees, DayNumber d0,
                double offsetWestHours) {
    const double transit =
        siderealToUniversal(localToGreenwichSidereal(reduceRange(raHours, 24.0), longitudeDegrees), d0);
    r.hasTransit = true;
    r.localTransitHours = reduceRange(transit - reduceRange(offsetWestHours + 24.0, 24.0) + 24.0, 24.0);
    if (body == Moon) r.transitDayOffset = nearerDateOffset(r.localTransitHours, offsetWestHours);
}

}  // namespace

DailyRiseSet dailyRiseSet(int body, const DateTime& greenwich, int zone, const GeoPlace& place) {
    DateHour local;
    greenwichToLocal(greenwich, zone, local);
    const int16_t month = local.month, day = local.day, year = local.year, hour = local.hour;

    // The position at 0h of the local date; for the fast Moon, of the next day.
    const DayNumber positionDay = dayNumber(month, body == Moon ? day + 1 : day, year, 0, 0, 0);
    double lambda, beta, phase, ra, dec;
    bodyEclipticPosition(body, positionDay, lambda, beta, phase);
    eclipticToEquatorial(lambda, beta, ra, dec);

    double rise, set;
    const DayNumber d0 = dayNumber(month, day + 1, year, 0, 0, 0);
    riseSet(SkyPoint{.raHours = ra, .decDegrees = dec}, place, d0, rise, set);

    DailyRiseSet result;
    const double offsetWestHours = zoneHoursWestOnDate(zone, month, day, year);
    addTransit(result, body, ra, place.longitudeWestDegrees, d0, offsetWestHours);
    if (rise <= kNeverRises) {
        result.kind = RiseSetKind::NeverRises;
        result.upNow = 0;
        result.hoursUp = 0.0;
        return result;
    }
    if (rise > 99.0) {
        result.kind = RiseSetKind::NeverSets;
        result.upNow = 1;
        result.hoursUp = 24.0;
        return result;
    }

    const double dayStart = reduceRange(offsetWestHours + 24.0, 24.0);
    const double allowance = body == Sun ? kSunAllowanceHours : 0.0;
    const double localRise = reduceRange(rise - dayStart + 24.0 - allowance, 24.0);
    const double localSet = reduceRange(set - dayStart + 24.0 + allowance, 24.0);
    const double now = decimalHours(hour, greenwich.minute, greenwich.second);

    result.localRiseHours = localRise;
    result.localSetHours = localSet;
    if (body == Moon) {
        result.riseDayOffset = nearerDateOffset(localRise, offsetWestHours);
        result.setDayOffset = nearerDateOffset(localSet, offsetWestHours);
    }
    if (localSet > localRise)
        result.upNow = localRise < now && now < localSet ? 1 : 0;
    else if (localRise > localSet)
        result.upNow = now > localRise || now < localSet ? 1 : 0;
    result.hoursUp = localSet > localRise ? localSet - localRise : 24.0 - localRise + localSet;
    return result;
}
