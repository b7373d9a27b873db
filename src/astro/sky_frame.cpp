/*
 * Chooses between the classic and the accurate model each time a sky place is turned to the
 * horizon or back. The classic branch hands over to the existing conversions, while the accurate
 * one replaces the local sidereal time and reuses the same geometry.
 */
#include "astro/sky_frame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/coordinates.h"
#include "astro/gregorian_days.h"

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kDegreesPerHour = 15.0;

double wrapHours(double hours) {
    // fmod keeps the sign of its argument, so -3 stays -3 and needs a day added to become 21.
    const double wrapped = std::fmod(hours, kHoursPerDay);
    return wrapped < 0 ? wrapped + kHoursPerDay : wrapped;
}

}  // namespace

double apparentSiderealHours(DayNumber d) {
    // The Julian date goes in as two parts, epoch and days since, which keeps more of the time of
    // day than one large sum would.
    return eraGst00b(kDayNumberEpochJulian, gregorianDays(d)) * ERFA_DR2D / kDegreesPerHour;
}

double localSiderealHoursBy(EphemerisModel model, double longitudeDeg, DayNumber d, double greenwichHours) {
    if (model != EphemerisModel::Accurate)
        return localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitudeDeg);
    // d already includes the time of day, so greenwichHours serves only the classic branch. West
    // is positive and is subtracted: 2 h at Greenwich and 75 degrees west give -3, wrapped to 21.
    return wrapHours(apparentSiderealHours(d) - longitudeDeg / kDegreesPerHour);
}

HorizontalFrame skyFrame(EphemerisModel model, const GeoPlace& place, DayNumber d, double greenwichHours) {
    if (model != EphemerisModel::Accurate) return horizontalFrame(place, d, greenwichHours);
    return horizontalFrameAt(place.latitudeDegrees,
                             localSiderealHoursBy(model, place.longitudeWestDegrees, d, greenwichHours));
}

HorizonPoint equatorialToHorizontalBy(EphemerisModel model, const SkyPoint& sky, const GeoPlace& place,
                                      DayNumber d, double greenwichHours) {
    if (model != EphemerisModel::Accurate) return equatorialToHorizontal(sky, place, d, greenwichHours);
    return equatorialToHorizontal(skyFrame(model, place, d, greenwichHours), sky);
}

// The classic inverse gives the hour angle; the accurate model's right
// ascension is its own local sidereal time less that hour angle.
SkyPoint horizontalToEquatorialBy(EphemerisModel model, const HorizonPoint& horizon, const GeoPlace& place,
                                  DayNumber d, double greenwichHours) {
    SkyPoint sky = horizontalToEquatorial(horizon, place, d, greenwichHours);
    if (model != EphemerisModel::Accurate) return sky;
    const double longitude = place.longitudeWestDegrees;
    const double classicLst = localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitude);
    // Undoes the classic subtraction to recover the hour angle; the declination does not depend on
    // sidereal time and stays. With a classic time of 1 h and right ascension 23 h this is -22,
    // and an accurate time of 1.001 h then gives 23.001. Whole turns vanish in wrapHours.
    const double hourAngle = classicLst - sky.raHours;
    sky.raHours = wrapHours(localSiderealHoursBy(model, longitude, d, greenwichHours) - hourAngle);
    return sky;
}
