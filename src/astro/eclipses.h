// Eclipses of the Moon and the Sun, by the shadow cones of the Earth and the
// Moon: the Sun's light seen past a sphere, the Earth's radius enlarged by
// its atmosphere (6371 + 88 km) for the Moon's eclipses.
#pragma once

#include <vector>

#include "astro/sampled_sky.h"
#include "core/date_time.h"
#include "core/geo_place.h"

enum class EclipseKind { Penumbral, Partial, Annular, Total };

// "penumbral", "partial", "annular" or "total".
const char* eclipseKindName(EclipseKind kind);

// A lunar eclipse: its kind, magnitudes, the moments of its contacts (P1 to
// P4 in the penumbra, U1 to U4 in the umbra, absent ones false), and whether
// the Moon is above the observer's horizon during any of it.
struct LunarEclipse {
    EclipseKind kind = EclipseKind::Penumbral;
    DayNumber peakUt = 0;
    double umbralMagnitude = 0;     // fraction of the Moon's diameter in the umbra (negative: none)
    double penumbralMagnitude = 0;  // the same for the penumbra
    DayNumber penumbralBeginUt = 0, penumbralEndUt = 0;
    bool hasPartial = false;
    DayNumber partialBeginUt = 0, partialEndUt = 0;
    bool hasTotal = false;
    DayNumber totalBeginUt = 0, totalEndUt = 0;
    bool visible = false;  // the Moon above the horizon at some moment of it
};

// The lunar eclipses between the Greenwich moments fromUt and toUt (peaks
// inside), for the observer at the place.
// The full moons are searched on the source's places.
std::vector<LunarEclipse> findLunarEclipses(DayNumber fromUt, DayNumber toUt, const GeoPlace& place,
                                            const DirectionSource& source = exactDirections());

// A solar eclipse seen from anywhere: its kind (Partial, Annular or Total:
// whether the shadow's axis meets the Earth, and the shadow there), its peak
// (the axis nearest the Earth's centre) and where the axis meets the ground.
struct SolarEclipse {
    EclipseKind kind = EclipseKind::Partial;
    DayNumber peakUt = 0;
    double axisDistanceKm = 0;  // of the Earth's centre from the axis at the peak
    bool hasCentre = false;
    double centreLatitudeDegrees = 0, centreLongitudeDegrees = 0;  // east positive
    bool hybrid = false;  // total along part of the central path and annular along the rest
};

// What the observer sees of it: the kind there, the magnitude (the fraction
// of the Sun's diameter covered at the greatest), the contacts and the Sun's
// altitude at the greatest; seen is false when it happens wholly at night
// or passes the observer by.
struct LocalSolarEclipse {
    bool seen = false;
    EclipseKind kind = EclipseKind::Partial;
    double magnitude = 0;
    DayNumber partialBeginUt = 0, peakUt = 0, partialEndUt = 0;
    bool hasCentral = false;  // total or annular for the observer
    DayNumber centralBeginUt = 0, centralEndUt = 0;
    double peakSunAltitudeDegrees = 0;
};

std::vector<SolarEclipse> findSolarEclipses(DayNumber fromUt, DayNumber toUt,
                                            const DirectionSource& source = exactDirections());
LocalSolarEclipse localSolarEclipse(const SolarEclipse& eclipse, const GeoPlace& place);
