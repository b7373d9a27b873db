#include "astro/planet_path.h"

#include <cmath>
#include <cstdint>

#include "astro/accurate_ephemeris.h"
#include "astro/planet_path_steps.h"

namespace {

constexpr int kKeptPoints = 8;  // per planet: the four around a moment and those of the last ones

struct GridPoint {
    int64_t index = INT64_MIN;  // the moment index * step
    double position[3] = {};
};

struct PlanetGrid {
    GridPoint points[kKeptPoints];
    int next = 0;  // the slot the next evaluation replaces
};

PlanetGrid grids[kPathBodies];

// The series' position at grid point index, kept or made.
const double* gridPosition(int body, int64_t index) {
    PlanetGrid& grid = grids[body];
    for (const GridPoint& point : grid.points)
        if (point.index == index) return point.position;
    GridPoint& point = grid.points[grid.next];
    grid.next = (grid.next + 1) % kKeptPoints;
    point.index = index;
    planetHeliocentric(body, static_cast<double>(index) * kPathStepDays[body], point.position);
    return point.position;
}

}  // namespace

double planetPathStepDays(int body) {
    return body >= 0 && body < kPathBodies ? kPathStepDays[body] : 0;
}

double planetPathErrorAu(int body) {
    return body >= 0 && body < kPathBodies ? kPathErrorAu[body] : 0;
}

void planetPathHeliocentric(int body, double ttJulian, double position[3]) {
    const double step = planetPathStepDays(body);
    if (!(step > 0)) {
        planetHeliocentric(body, ttJulian, position);
        return;
    }
    // Lagrange's cubic on the grid points n - 1 .. n + 2, x in [0, 1) from n.
    const double scaled = ttJulian / step;
    const double n = std::floor(scaled);
    const double x = scaled - n;
    const double weights[4] = {-x * (x - 1) * (x - 2) / 6, (x + 1) * (x - 1) * (x - 2) / 2,
                               -(x + 1) * x * (x - 2) / 2, (x + 1) * x * (x - 1) / 6};
    const int64_t first = static_cast<int64_t>(n) - 1;
    for (int axis = 0; axis < 3; ++axis) position[axis] = 0;
    for (int k = 0; k < 4; ++k) {
        const double* point = gridPosition(body, first + k);
        for (int axis = 0; axis < 3; ++axis) position[axis] += weights[k] * point[axis];
    }
}
