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
    const double wrapped = std::fmod(hours, kHoursPerDay);
    return wrapped < 0 ? wrapped + kHoursPerDay : wrapped;
}

}  // namespace

double apparentSiderealHours(DayNumber d) {
    return eraGst00b(kDayNumberEpochJulian, gregorianDays(d)) * ERFA_DR2D / kDegreesPerHour;
}

double localSiderealHoursBy(EphemerisModel model, double longitudeDeg, DayNumber d, double greenwichHours) {
    if (model != EphemerisModel::Accurate)
        return localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitudeDeg);
    return wrapHours(apparentSiderealHours(d) - longitudeDeg / kDegreesPerHour);
}

HorizontalFrame skyFrame(EphemerisModel model, double latitudeDeg, double longitudeDeg, DayNumber d,
                         double greenwichHours) {
    if (model != EphemerisModel::Accurate)
        return horizontalFrame(latitudeDeg, longitudeDeg, d, greenwichHours);
    return horizontalFrameAt(latitudeDeg, localSiderealHoursBy(model, longitudeDeg, d, greenwichHours));
}

void equatorialToHorizontalBy(EphemerisModel model, double raHours, double decDegrees, double latitudeDeg,
                              double longitudeDeg, DayNumber d, double greenwichHours,
                              double& altitudeDegrees, double& azimuthDegrees) {
    if (model != EphemerisModel::Accurate) {
        equatorialToHorizontal(raHours, decDegrees, latitudeDeg, longitudeDeg, d, greenwichHours,
                               altitudeDegrees, azimuthDegrees);
        return;
    }
    equatorialToHorizontal(skyFrame(model, latitudeDeg, longitudeDeg, d, greenwichHours), raHours, decDegrees,
                           altitudeDegrees, azimuthDegrees);
}

// The classic inverse gives the hour angle; the accurate model's right
// ascension is its own local sidereal time less that hour angle.
void horizontalToEquatorialBy(EphemerisModel model, double altitudeDegrees, double azimuthDegrees,
                              double latitudeDeg, double longitudeDeg, DayNumber d, double greenwichHours,
                              double& raHours, double& decDegrees) {
    horizontalToEquatorial(altitudeDegrees, azimuthDegrees, latitudeDeg, longitudeDeg, d, greenwichHours,
                           raHours, decDegrees);
    if (model != EphemerisModel::Accurate) return;
    const double classicLst = localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitudeDeg);
    const double hourAngle = classicLst - raHours;
    raHours = wrapHours(localSiderealHoursBy(model, longitudeDeg, d, greenwichHours) - hourAngle);
}
