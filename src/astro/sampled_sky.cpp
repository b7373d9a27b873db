/*
 * Computes places at evenly spaced moments once, then answers requests by blending the four
 * samples around the moment asked for. A builder fills a grid, and a lookup finds the body,
 * brackets the moment and weights the samples. A request that the grid cannot bracket goes to the
 * direct computation, so the sampled span decides the cost and not which moments may be asked for.
 */
#include "astro/sampled_sky.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <memory>

namespace {

// Interpolating needs one sample before the moment's interval and one after it, so the ends of a
// span need neighbours outside it.
constexpr int kMarginSamples = 2;

// The four-point Lagrange weights for the fraction f between the second and
// third of four equally spaced samples.
void lagrangeWeights(double f, double w[4]) {
    // The samples sit at -1, 0, 1 and 2. The weights sum to 1: f = 0 gives 0, 1, 0, 0, and f = 0.5
    // gives -0.0625, 0.5625, 0.5625, -0.0625.
    w[0] = -f * (f - 1) * (f - 2) / 6;
    w[1] = (f + 1) * (f - 1) * (f - 2) / 2;
    w[2] = -(f + 1) * f * (f - 2) / 2;
    w[3] = (f + 1) * f * (f - 1) / 6;
}

// The first of the four samples around dUt and the fraction past the second;
// false when the grid does not reach.
bool gridPlace(DayNumber startUt, double stepDays, std::size_t count, DayNumber dUt, std::size_t& first,
               double& fraction) {
    const double position = (dUt - startUt) / stepDays;
    const double index = std::floor(position);
    // Tested as doubles, before the cast to an unsigned type. With 9 samples position 6.2 uses
    // samples 5 to 8, while 7.0 would need sample 9 and fails.
    if (index < 1 || index + 2 >= static_cast<double>(count)) return false;
    first = static_cast<std::size_t>(index) - 1;
    fraction = position - index;
    return true;
}

// The grid's first moment: a whole number of steps from DayNumber 0, so that
// two spans that overlap share their samples and give the same events.
DayNumber anchoredStart(DayNumber fromUt, double stepDays) {
    // For 100.3 and a step of 0.25, floor(401.2) - 2 = 399 steps, so the grid starts at 99.75.
    return (std::floor(fromUt / stepDays) - kMarginSamples) * stepDays;
}

double trueObliquityOf(const AccurateSky& sky) {
    double nutationLongitude = 0, nutationObliquity = 0;
    eraNut00b(sky.tt1, sky.tt2, &nutationLongitude, &nutationObliquity);
    return eraObl06(sky.tt1, sky.tt2) + nutationObliquity;
}

// Blends vectors rather than angles, because right ascension and longitude jump from full circle
// to 0 between samples. The angles are derived afterwards from the blended vector.
ApparentDirection interpolated(const BodySamples& b, std::size_t first, double fraction) {
    double w[4];
    lagrangeWeights(fraction, w);
    ApparentDirection d;
    double unit[3] = {0, 0, 0}, epsilon = 0;
    d.distanceAu = d.sunDistanceAu = d.earthSunAu = 0;
    for (int k = 0; k < 4; ++k) {
        const ApparentDirection& s = b.samples[first + k];
        for (int i = 0; i < 3; ++i) unit[i] += w[k] * s.unit[i];
        d.distanceAu += w[k] * s.distanceAu;
        d.sunDistanceAu += w[k] * s.sunDistanceAu;
        d.earthSunAu += w[k] * s.earthSunAu;
        epsilon += w[k] * b.obliquityRadians[first + k];
    }
    double modulus = 0;
    // A weighted sum of unit vectors is not exactly of unit length, so it is normalised before the
    // angles are taken.
    eraPn(unit, &modulus, d.unit);
    double ra = 0, dec = 0;
    eraC2s(d.unit, &ra, &dec);
    d.raHours = eraAnp(ra) * ERFA_DR2D / 15.0;
    d.decDegrees = dec * ERFA_DR2D;
    // Turns the vector about the equinox axis by the obliquity, from equatorial to ecliptic axes;
    // x stays as it is.
    const double y = d.unit[1] * std::cos(epsilon) + d.unit[2] * std::sin(epsilon);
    const double z = d.unit[2] * std::cos(epsilon) - d.unit[1] * std::sin(epsilon);
    d.lambdaDegrees = eraAnp(std::atan2(y, d.unit[0])) * ERFA_DR2D;
    // Rounding can push z just past 1, where asin would give NaN.
    d.betaDegrees = std::asin(std::max(-1.0, std::min(1.0, z))) * ERFA_DR2D;
    return d;
}

}  // namespace

DirectionSource exactDirections() {
    return [](int body, DayNumber dUt) { return geocentricApparent(body, dUt); };
}

LongitudeSource exactHeliocentricLongitudes() {
    return [](int body, DayNumber dUt) { return heliocentricLongitudeDegrees(body, dUt); };
}

SampledSky sampleSky(const std::vector<int>& bodies, DayNumber fromUt, DayNumber toUt, double stepDays) {
    SampledSky grid;
    grid.stepDays = stepDays;
    grid.startUt = anchoredStart(fromUt, stepDays);
    // With n steps in the span, toUt falls at index n + 2 at most and needs sample n + 4, the last
    // of these n + 5.
    const int count = static_cast<int>(std::ceil((toUt - fromUt) / stepDays)) + 2 * kMarginSamples + 1;
    for (int body : bodies) grid.bodies.push_back({body, {}, {}});
    for (int k = 0; k < count; ++k) {
        // One sky serves all bodies of a moment, and each body's two vectors grow together so that
        // index k means the same moment in both.
        const AccurateSky sky = geocentricSky(grid.startUt + k * stepDays);
        const double epsilon = trueObliquityOf(sky);
        for (BodySamples& b : grid.bodies) {
            b.samples.push_back(geocentricApparent(sky, b.body));
            b.obliquityRadians.push_back(epsilon);
        }
    }
    return grid;
}

ApparentDirection sampledDirection(const SampledSky& grid, int body, DayNumber dUt) {
    for (const BodySamples& b : grid.bodies) {
        std::size_t first = 0;
        double fraction = 0;
        if (b.body == body && gridPlace(grid.startUt, grid.stepDays, b.samples.size(), dUt, first, fraction))
            return interpolated(b, first, fraction);
    }
    return geocentricApparent(body, dUt);
}

DirectionSource sampledDirections(std::vector<SampledSky> skies) {
    std::sort(skies.begin(), skies.end(),
              [](const SampledSky& a, const SampledSky& b) { return a.stepDays < b.stepDays; });
    const auto shared = std::make_shared<const std::vector<SampledSky>>(std::move(skies));
    // The first grid holding the body decides. If the moment lies outside it, the full ephemeris
    // answers, not a coarser grid. Copies of the source share the same grids.
    return [shared](int body, DayNumber dUt) {
        for (const SampledSky& grid : *shared)
            for (const BodySamples& b : grid.bodies)
                if (b.body == body) return sampledDirection(grid, body, dUt);
        return geocentricApparent(body, dUt);
    };
}

namespace {

// unwrapped[i] holds the samples of bodies[i].
struct LongitudeGrid {
    DayNumber startUt = 0;
    double stepDays = 1;
    std::vector<int> bodies;
    std::vector<std::vector<double>> unwrapped;  // degrees, continued past 360
};

}  // namespace

LongitudeSource sampledHeliocentricLongitudes(const std::vector<int>& bodies, DayNumber fromUt,
                                              DayNumber toUt, double stepDays) {
    auto grid = std::make_shared<LongitudeGrid>();
    grid->startUt = anchoredStart(fromUt, stepDays);
    grid->stepDays = stepDays;
    grid->bodies = bodies;
    const int count = static_cast<int>(std::ceil((toUt - fromUt) / stepDays)) + 2 * kMarginSamples + 1;
    for (int body : bodies) {
        std::vector<double>& values = grid->unwrapped.emplace_back();
        for (int k = 0; k < count; ++k) {
            const double l = heliocentricLongitudeDegrees(body, grid->startUt + k * stepDays);
            // Adds the shortest signed change to the last value: 359 followed by 3 is stored as
            // 363, so interpolation sees no jump. This needs a body to move less than 180 degrees
            // in a step.
            values.push_back(values.empty() ? l : values.back() + std::remainder(l - values.back(), 360.0));
        }
    }
    return [grid](int body, DayNumber dUt) {
        for (std::size_t i = 0; i < grid->bodies.size(); ++i) {
            std::size_t first = 0;
            double fraction = 0, w[4];
            if (grid->bodies[i] != body ||
                !gridPlace(grid->startUt, grid->stepDays, grid->unwrapped[i].size(), dUt, first, fraction))
                continue;
            lagrangeWeights(fraction, w);
            double l = 0;
            for (int k = 0; k < 4; ++k) l += w[k] * grid->unwrapped[i][first + k];
            // The second fmod brings negative values into range too: 363.5 gives 3.5 and -1 gives
            // 359.
            return std::fmod(std::fmod(l, 360.0) + 360.0, 360.0);
        }
        return heliocentricLongitudeDegrees(body, dUt);
    };
}
