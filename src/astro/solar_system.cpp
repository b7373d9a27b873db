/*
 * Computes approximate positions, distances and magnitudes from mean elements, with no iteration:
 * each angle grows linearly with the day number and is corrected by a few sine terms. Planets go
 * from orbital longitude and radius, through projection onto the ecliptic, to the view from the
 * Earth; the Moon's corrections build on the Sun's anomaly and longitude. Magnitudes combine those
 * distances and phase angles. The one state kept between calls is the Earth's last position, used
 * by planetPosition.
 */
#include "astro/solar_system.h"

#include <cmath>

#include "astro/checked_math.h"
#include "astro/coordinates.h"
#include "astro/planet_elements.h"

namespace {

// The Earth's heliocentric longitude and radius for the last day number asked.
struct EarthCache {
    DayNumber key = kEarthCacheStartKey;
    double longitudeDegrees = 0;
    double radiusAu = 0;
};
EarthCache earthCache;

// The key is compared exactly, so asking for several planets at one day number computes the
// Earth's orbit once. Position and key must be updated together, or a later hit would return
// another day's Earth.
void cachedEarth(DayNumber d, double& lDegrees, double& rAu) {
    if (d != earthCache.key) {
        planetOrbitPosition(d, Earth, earthCache.longitudeDegrees, earthCache.radiusAu);
        earthCache.key = d;
    }
    lDegrees = earthCache.longitudeDegrees;
    rAu = earthCache.radiusAu;
}

// Mean anomaly and geocentric longitude of the Sun (degrees).
void sunAnomalyAndLongitude(DayNumber d, double& meanAnomaly, double& lambda) {
    const double n = reduceRange(kSunDailyMotion * d, 360.0);
    meanAnomaly = n + kSunEpochMinusPerigee;
    // First-order equation of centre. At d = 0 the anomaly is -3.7629, the sine term adds -0.1257,
    // and the longitude becomes 278.7078.
    lambda = meanAnomaly + kSunCentreFactor * sinDegrees(meanAnomaly) + kSunPerigeeLongitude;
}

bool isPlanet(int body) {
    return body >= Mercury && body <= Pluto && body != Earth;
}

// The smallest illuminated fraction the magnitude formula takes: a planet
// exactly behind the Sun's glare (phase angle 180) would otherwise divide by 0.
constexpr double kSmallestLitFraction = 1e-10;

}  // namespace

void sunPosition(DayNumber d, double& lambdaDegrees, double& betaDegrees) {
    double meanAnomaly;
    sunAnomalyAndLongitude(d, meanAnomaly, lambdaDegrees);
    betaDegrees = 0.0;
}

void planetOrbitPosition(DayNumber d, int body, double& lDegrees, double& rAu) {
    lDegrees = 0.0;
    rAu = 0.0;
    // Must precede the table access, since body indexes planetElements directly; the outputs are
    // already zero by then.
    if (body < Mercury || body > Pluto) return;
    const PlanetElements& p = planetElements[body];
    const double n = reduceRange(kSunDailyMotion * d / p.periodYears + 360.0, 360.0);
    const double m = n + p.epochLongitude - p.perihelionLongitude;
    const double nu = m + kCentreFactor * p.eccentricity * sinDegrees(m);
    lDegrees = reduceRange(p.perihelionLongitude + nu + 360.0, 360.0);
    // Ellipse equation with nu measured from perihelion: a = 1, e = 0.2, nu = 0 gives 0.96 / 1.2 =
    // 0.8, which is a(1 - e).
    rAu =
        p.semiMajorAxisAu * (1.0 - p.eccentricity * p.eccentricity) / (1.0 + p.eccentricity * cosDegrees(nu));
}

void planetPosition(DayNumber d, int body, double& lambdaDegrees, double& betaDegrees,
                    double& phaseAngleDegrees, double& heightAu) {
    lambdaDegrees = betaDegrees = phaseAngleDegrees = heightAu = 0.0;
    if (!isPlanet(body)) return;
    const PlanetElements& p = planetElements[body];
    double l, r, earthL, earthR;
    planetOrbitPosition(d, body, l, r);
    cachedEarth(d, earthL, earthR);

    const double psi = asinDegrees(sinDegrees(l - p.nodeLongitude) * sinDegrees(p.inclination));
    // Projects the orbital longitude onto the ecliptic; atan2 keeps the quadrant that a plain
    // arctangent of the ratio would lose.
    const double lPrime = atan2Degrees(sinDegrees(l - p.nodeLongitude) * cosDegrees(p.inclination),
                                       cosDegrees(l - p.nodeLongitude)) +
                          p.nodeLongitude;
    const double rPrime = r * cosDegrees(psi);

    // The plain arctangent spans only -90..90, so each form adds it to a base direction: the Sun
    // as seen from the Earth (earthL + 180) for inner planets, the planet's own heliocentric
    // longitude for outer ones. With lPrime equal to earthL the correction vanishes and the base
    // is the answer.
    if (body < Earth) {
        lambdaDegrees = atanDegrees(rPrime * sinDegrees(earthL - lPrime) /
                                    (earthR - rPrime * cosDegrees(earthL - lPrime))) +
                        180.0 + earthL;
    } else {
        lambdaDegrees = atanDegrees(earthR * sinDegrees(lPrime - earthL) /
                                    (rPrime - earthR * cosDegrees(lPrime - earthL))) +
                        lPrime;
    }

    const double denominator = earthR * sinDegrees(lPrime - earthL);
    if (std::fabs(denominator) > 1e-12) {
        betaDegrees =
            atanDegrees(rPrime * tanDegrees(psi) * sinDegrees(lambdaDegrees - lPrime) / denominator);
    } else {
        // Sun, Earth and planet in one line: the same latitude from the height
        // over the plane distance, where the formula above has 0 over 0.
        const double planeDistance = std::fabs(rPrime - earthR * cosDegrees(lPrime - earthL));
        betaDegrees = atan2Degrees(rPrime * tanDegrees(psi), planeDistance);
    }

    double phase = lambdaDegrees - l;
    // Adding 360 to minus infinity would loop forever, hence the finite test.
    if (std::isfinite(phase)) {
        while (phase < 0) phase += 360.0;
    }
    phaseAngleDegrees = reduceRange(phase, 360.0);
    heightAu = r * tanDegrees(psi);
}

void moonPosition(DayNumber d, double& lambdaDegrees, double& betaDegrees, double& elongationDegrees) {
    double sunAnomaly, sunLambda;
    sunAnomalyAndLongitude(d, sunAnomaly, sunLambda);

    const double l = reduceRange(reduceRange(13.1763966 * d + 64.975464, 360.0) + 360.0, 360.0);
    const double meanAnomaly = l - 0.111404 * d - 349.383063;
    const double node = 151.950429 - 0.0529539 * d;

    const double c = l - sunLambda;
    const double evection = 1.2739 * sinDegrees(2.0 * c - meanAnomaly);
    const double annual = 0.1858 * sinDegrees(sunAnomaly);
    const double third = 0.37 * sinDegrees(sunAnomaly);

    // The order matters from here on: the centre and fourth terms need this corrected anomaly, and
    // the variation needs the longitude they produce. The third term enters through the anomaly
    // alone, whereas annual is also subtracted from the longitude.
    const double correctedAnomaly = meanAnomaly + evection - annual - third;
    const double centre = 6.2886 * sinDegrees(correctedAnomaly);
    const double fourth = 0.214 * sinDegrees(2.0 * correctedAnomaly);

    const double lPrime = l + evection + centre - annual + fourth;
    const double variation = 0.6583 * sinDegrees(2.0 * (lPrime - sunLambda));
    const double trueLongitude = lPrime + variation;

    const double correctedNode = node - 0.16 * sinDegrees(sunAnomaly);

    const double fromNode = trueLongitude - correctedNode;
    lambdaDegrees =
        atan2Degrees(sinDegrees(fromNode) * std::cos(kMoonInclinationRadians), cosDegrees(fromNode)) +
        correctedNode;
    betaDegrees = asinDegrees(sinDegrees(fromNode) * std::sin(kMoonInclinationRadians));
    // Uses the longitude within the Moon's orbit, before projection onto the ecliptic.
    elongationDegrees = reduceRange(sunLambda - trueLongitude, 360.0);
}

void bodyDistances(int body, DayNumber d, double& fromSunAu, double& fromEarthAu) {
    fromSunAu = fromEarthAu = 0.0;
    if (body < Sun || body > Pluto) return;
    double earthL, earthR;
    planetOrbitPosition(d, Earth, earthL, earthR);
    if (body == Earth) {
        fromSunAu = earthR;
        return;
    }
    // The Sun stays at the origin with radius 0, so its distance from the Earth comes out as
    // earthR.
    double l = 0.0, r = 0.0;
    if (body != Sun) planetOrbitPosition(d, body, l, r);
    double ex, ey, px, py;
    polarToRect(earthL, earthR, ex, ey);
    polarToRect(l, r, px, py);
    fromSunAu = r;
    fromEarthAu = std::sqrt((px - ex) * (px - ex) + (py - ey) * (py - ey));
}

double magnitudeFromGeometry(int body, double fromSunAu, double fromEarthAu, double phaseDegrees) {
    if (body == Sun) return -26.74;
    if (body == Moon) {
        // Lit fraction from elongation: 180 gives 1 and magnitude -12.73, 0 gives 0 and magnitude
        // 2.
        const double f = (1.0 - cosDegrees(phaseDegrees)) / 2.0;
        return -14.73 * f + 2.0;
    }
    if (!isPlanet(body)) return kNoMagnitude;
    double f = (1.0 + cosDegrees(phaseDegrees)) / 2.0;
    // The negated comparison also catches NaN. At the floor, sqrt(f) is 1e-5, which makes the
    // planet 25 magnitudes fainter than when fully lit.
    if (!(f >= kSmallestLitFraction)) f = kSmallestLitFraction;
    double magnitude =
        5.0 * checkedLog10(fromSunAu * fromEarthAu / (std::sqrt(f) * brightnessFactors[body])) - 26.7;
    if (body > Earth) magnitude -= 0.8;
    return magnitude;
}

double bodyMagnitude(int body, DayNumber d) {
    double r = 0, delta = 0, lambda, beta, phase = 0, height;
    if (body == Moon)
        moonPosition(d, lambda, beta, phase);
    else if (isPlanet(body)) {
        bodyDistances(body, d, r, delta);
        planetPosition(d, body, lambda, beta, phase, height);
    }
    // The Sun and the Earth arrive with zero distances, which is harmless because both return
    // before the logarithm.
    return magnitudeFromGeometry(body, r, delta, phase);
}

void bodyEclipticPosition(int body, DayNumber d, double& lambdaDegrees, double& betaDegrees,
                          double& phaseDegrees) {
    double height;
    // Clearing first matters for the Sun, whose branch leaves phaseDegrees untouched.
    lambdaDegrees = betaDegrees = phaseDegrees = 0.0;
    if (body == Sun)
        sunPosition(d, lambdaDegrees, betaDegrees);
    else if (body == Moon)
        moonPosition(d, lambdaDegrees, betaDegrees, phaseDegrees);
    else
        planetPosition(d, body, lambdaDegrees, betaDegrees, phaseDegrees, height);
}
