#include "astro/coordinates.h"

#include <cmath>

#include "astro/checked_math.h"
#include "astro/horizontal_frame.h"

namespace {

// How far rounding alone can push a sine or cosine built from products of
// sines and cosines beyond +-1.
constexpr double kRoundingSlack = 1e-12;

// How close to +-1 the sine of an altitude built from those products comes
// when the object stands in the zenith or the nadir: a few rounding units
// (under 0.03 arc seconds of zenith distance).
constexpr double kZenithSlack = 1e-14;

double clampRounding(double x) {
    if (x > 1.0 && x <= 1.0 + kRoundingSlack) return 1.0;
    if (x < -1.0 && x >= -1.0 - kRoundingSlack) return -1.0;
    return x;
}

// Adds or subtracts 24 once to bring an hour value into 0 <= h < 24.
double wrapHoursOnce(double hours) {
    if (hours < 0) hours += 24.0;
    if (hours >= 24.0) hours -= 24.0;
    return hours;
}

}  // namespace

double reduceRange(double value, double period) {
    if (!std::isfinite(value) || !(period > 0.0)) return 0.0;
    // Far outside the range a remainder stands in for the long run of single
    // steps; both are exact, so the result is the same.
    if (std::fabs(value) > 1000.0 * period) value = std::fmod(value, period);
    while (value < 0) value += period;
    while (value > period) value -= period;
    return value;
}

double sinDegrees(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
double cosDegrees(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}
double tanDegrees(double degrees) {
    return std::tan(degrees * kRadiansPerDegree);
}
double asinDegrees(double x) {
    return checkedAsin(clampRounding(x)) * kDegreesPerRadian;
}
double acosDegrees(double x) {
    return checkedAcos(clampRounding(x)) * kDegreesPerRadian;
}
double atan2Degrees(double y, double x) {
    return checkedAtan2(y, x) * kDegreesPerRadian;
}
double atanDegrees(double x) {
    return std::atan(x) * kDegreesPerRadian;
}

void polarToRect(double angleDegrees, double radius, double& x, double& y) {
    x = radius * cosDegrees(angleDegrees);
    y = radius * sinDegrees(angleDegrees);
}

void rectToPolar(double x, double y, double& angleDegrees, double& radius) {
    radius = std::sqrt(x * x + y * y);
    angleDegrees = radius > 0 ? acosDegrees(x / radius) : 0.0;
}

void eclipticToEquatorial(double lambdaDegrees, double betaDegrees, double& raHours, double& decDegrees) {
    const double sinE = std::sin(kObliquityRadians);
    const double cosE = std::cos(kObliquityRadians);
    const double l = lambdaDegrees * kRadiansPerDegree;
    const double b = betaDegrees * kRadiansPerDegree;
    raHours = atan2Degrees(std::sin(l) * cosE - std::tan(b) * sinE, std::cos(l)) / 15.0;
    if (raHours < 0) raHours += 24.0;
    decDegrees = asinDegrees(std::sin(b) * cosE + std::cos(b) * sinE * std::sin(l));
}

double greenwichSiderealTime(double greenwichHours, DayNumber d) {
    const double t = kSiderealHoursPerDay * d - kSiderealEpochHours + kSiderealHourFactor * greenwichHours;
    return reduceRange(t, 24.0);
}

double localSiderealTime(double greenwichSidereal, double longitudeDegrees) {
    return wrapHoursOnce(greenwichSidereal - longitudeDegrees / 15.0);
}

double hourAngle(double raHours, double longitudeDegrees, double greenwichHours, DayNumber d) {
    const double lst = localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitudeDegrees);
    return wrapHoursOnce(lst - raHours);
}

double rightAscensionFromHourAngle(double hourAngleHours, double longitudeDegrees, double greenwichHours,
                                   DayNumber d) {
    const double lst = localSiderealTime(greenwichSiderealTime(greenwichHours, d), longitudeDegrees);
    double ra = lst - hourAngleHours;
    if (!std::isfinite(ra)) return 0.0;
    while (ra < 0) ra += 24.0;
    while (ra >= 24.0) ra -= 24.0;
    return ra;
}

HorizonPoint equatorialToHorizontal(const SkyPoint& sky, const GeoPlace& place, DayNumber d,
                                    double greenwichHours) {
    return equatorialToHorizontal(horizontalFrame(place, d, greenwichHours), sky);
}

// The local sidereal time (hours, 0..24) of the moment at the longitude
// (degrees, positive west), with the sines and cosines of the latitude
// (degrees) and of the sidereal time as an angle (15 degrees an hour).
HorizontalFrame horizontalFrame(const GeoPlace& place, DayNumber d, double greenwichHours) {
    return horizontalFrameAt(
        place.latitudeDegrees,
        localSiderealTime(greenwichSiderealTime(greenwichHours, d), place.longitudeWestDegrees));
}

HorizontalFrame horizontalFrameAt(double latitudeDeg, double localSiderealHours) {
    HorizontalFrame f;
    f.localSiderealHours = localSiderealHours;
    f.sinLatitude = sinDegrees(latitudeDeg);
    f.cosLatitude = cosDegrees(latitudeDeg);
    f.sinSidereal = sinDegrees(f.localSiderealHours * 15.0);
    f.cosSidereal = cosDegrees(f.localSiderealHours * 15.0);
    return f;
}

// Altitude a = arcsin(cos H cos dec cos lat + sin dec sin lat); azimuth from
// arccos((sin dec - sin a sin lat) / (cos a cos lat)), 360 minus it west of
// the meridian (sin H >= 0). In the zenith and the nadir, where the quotient
// is undefined, the azimuth is 180. They are told by the arcsine's argument:
// one rounding unit below 1 the cosine of the altitude is still about 1e-8,
// and the quotient then gives any azimuth at all.
HorizonPoint equatorialToHorizontal(const HorizontalFrame& f, const SkyPoint& sky) {
    const double h = wrapHoursOnce(f.localSiderealHours - sky.raHours) * 15.0;
    const double sinDec = sinDegrees(sky.decDegrees);
    const double sinAltitude =
        cosDegrees(h) * cosDegrees(sky.decDegrees) * f.cosLatitude + sinDec * f.sinLatitude;
    HorizonPoint result;
    result.altitudeDegrees = asinDegrees(sinAltitude);
    const double denominator = cosDegrees(result.altitudeDegrees) * f.cosLatitude;
    if (std::fabs(denominator) < 1e-12 || std::fabs(sinAltitude) >= 1.0 - kZenithSlack) {
        result.azimuthDegrees = 180.0;
        return result;
    }
    const double a = acosDegrees((sinDec - sinDegrees(result.altitudeDegrees) * f.sinLatitude) / denominator);
    result.azimuthDegrees = sinDegrees(h) >= 0 ? 360.0 - a : a;
    return result;
}

// Sines and cosines of a right ascension (hours) and a declination (degrees).
EquatorialDirection equatorialDirection(const SkyPoint& sky) {
    EquatorialDirection e;
    e.sinRa = sinDegrees(sky.raHours * 15.0);
    e.cosRa = cosDegrees(sky.raHours * 15.0);
    e.sinDec = sinDegrees(sky.decDegrees);
    e.cosDec = cosDegrees(sky.decDegrees);
    return e;
}

// The ecliptic unit vector (cos b cos l, cos b sin l, sin b) turned about the
// x axis by the obliquity; its z is sin(dec), its length in the equator's
// plane cos(dec), and its x and y over that length cos(ra) and sin(ra).
EquatorialDirection equatorialDirectionOfEcliptic(double lambdaDegrees, double betaDegrees) {
    const double sinE = std::sin(kObliquityRadians);
    const double cosE = std::cos(kObliquityRadians);
    const double cosB = cosDegrees(betaDegrees), sinB = sinDegrees(betaDegrees);
    const double x = cosB * cosDegrees(lambdaDegrees);
    const double yEcliptic = cosB * sinDegrees(lambdaDegrees);
    const double y = yEcliptic * cosE - sinB * sinE;
    EquatorialDirection e;
    e.sinDec = yEcliptic * sinE + sinB * cosE;
    e.cosDec = std::hypot(x, y);
    if (e.cosDec > 0) {
        e.cosRa = x / e.cosDec;
        e.sinRa = y / e.cosDec;
    }
    return e;
}

SkyPoint horizontalToEquatorial(const HorizonPoint& horizon, const GeoPlace& place, DayNumber d,
                                double greenwichHours) {
    const double sinAlt = sinDegrees(horizon.altitudeDegrees);
    const double sinLat = sinDegrees(place.latitudeDegrees);
    const double cosLat = cosDegrees(place.latitudeDegrees);
    SkyPoint sky;
    sky.decDegrees = asinDegrees(sinAlt * sinLat + cosDegrees(horizon.altitudeDegrees) * cosLat *
                                                       cosDegrees(horizon.azimuthDegrees));
    const double denominator = cosLat * cosDegrees(sky.decDegrees);
    double h = 0.0;
    if (std::fabs(denominator) >= 1e-12) {
        h = acosDegrees((sinAlt - sinLat * sinDegrees(sky.decDegrees)) / denominator);
        if (sinDegrees(horizon.azimuthDegrees) >= 0) h = 360.0 - h;
    }
    sky.raHours = rightAscensionFromHourAngle(h / 15.0, place.longitudeWestDegrees, greenwichHours, d);
    return sky;
}

double localToGreenwichSidereal(double localSidereal, double longitudeDegrees) {
    return reduceRange(localSidereal + longitudeDegrees / 15.0 + 48.0, 24.0);
}

double siderealToUniversal(double greenwichSidereal, DayNumber d0) {
    const double t0 = reduceRange(kSiderealHoursPerDay * d0 - kSiderealEpochHours + 48.0, 24.0);
    return reduceRange(48.0 + greenwichSidereal - t0, 24.0) * kSolarPerSiderealHour;
}
