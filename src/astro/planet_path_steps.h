// The planet paths' grid steps and the bounds on their error, by BodyId.
// Each step keeps the cubic's error (about 9/384 of the step's fourth power
// times the series' fourth derivative, largest near perihelion) to a few
// millionths of an AU, under 0.3 seconds of arc from the Earth at the
// planet's nearest. The bounds are the largest errors found over 1900..2100
// with room to spare (tests/astro/planet_path_test.cpp holds them).
#pragma once

constexpr int kPathBodies = 10;  // BodyId 0..9; the Sun and the Earth have no path

constexpr double kPathStepDays[kPathBodies] = {0, 1, 2, 0, 4, 32, 32, 32, 64, 64};
constexpr double kPathErrorAu[kPathBodies] = {0, 3e-6, 5e-7, 0, 4e-7, 2e-6, 4e-7, 8e-7, 2.5e-6, 1e-7};
