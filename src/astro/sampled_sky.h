// The places a long search asks for again and again, computed once on a grid
// of moments and interpolated between them: the geocentric apparent
// directions of the Sun, the Moon and the planets, and the planets'
// heliocentric longitudes. Four-point Lagrange interpolation on a grid of a
// day (a quarter of a day for the Moon) keeps them within about a second of
// arc of the full ephemeris while costing a small fraction of it.
#pragma once

#include <functional>
#include <vector>

#include "astro/almanac_places.h"

// Where a search gets its places from: the full ephemeris, or a sampled grid.
using DirectionSource = std::function<ApparentDirection(int body, DayNumber dUt)>;
using LongitudeSource = std::function<double(int body, DayNumber dUt)>;

DirectionSource exactDirections();
LongitudeSource exactHeliocentricLongitudes();

// One body's samples: the unit vector, the distances and the true obliquity
// (to turn the interpolated vector to ecliptic longitude and latitude).
struct BodySamples {
    int body = -1;
    std::vector<ApparentDirection> samples;
    std::vector<double> obliquityRadians;
};

struct SampledSky {
    DayNumber startUt = 0;
    double stepDays = 1;
    std::vector<BodySamples> bodies;
};

// Bodies (BodyId) sampled every stepDays over [fromUt, toUt], with two
// samples beyond each end.
SampledSky sampleSky(const std::vector<int>& bodies, DayNumber fromUt, DayNumber toUt, double stepDays);

// The interpolated direction of a sampled body (the full ephemeris for a
// body or a moment the grid does not hold).
ApparentDirection sampledDirection(const SampledSky& sky, int body, DayNumber dUt);

// A source that asks the grid with the shortest step holding the body.
DirectionSource sampledDirections(std::vector<SampledSky> skies);

// Heliocentric longitudes (degrees) of bodies 1..9 sampled likewise.
LongitudeSource sampledHeliocentricLongitudes(const std::vector<int>& bodies, DayNumber fromUt,
                                              DayNumber toUt, double stepDays);
