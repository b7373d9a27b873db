// One event of the almanac: what happens, when, to which bodies, and the
// figure that goes with it (a separation, an elongation, a distance).
#pragma once

#include "core/date_time.h"

enum class AlmanacKind {
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
    MarchEquinox,
    JuneSolstice,
    SeptemberEquinox,
    DecemberSolstice,
    Perihelion,
    Aphelion,
    Perigee,
    Apogee,
    Conjunction,          // two planets at their closest; value: separation, degrees
    MoonNearPlanet,       // value: separation, degrees
    MoonNearStar,         // other: the star's index in the bright-star table
    Opposition,           // an outer planet opposite the Sun
    SolarConjunction,     // an outer planet behind the Sun
    InferiorConjunction,  // Mercury or Venus between the Earth and the Sun
    SuperiorConjunction,  // Mercury or Venus behind the Sun
    GreatestEastElongation,
    GreatestWestElongation,  // value: elongation, degrees
    StationRetrograde,
    StationDirect,
    LunarEclipse,
    SolarEclipse,
    Occultation,
    MeteorShower,
};

struct AlmanacEvent {
    DayNumber ut = 0;  // the Greenwich moment
    AlmanacKind kind = AlmanacKind::NewMoon;
    int body = -1;   // BodyId, -1 where none
    int other = -1;  // the second body, star or shower, -1 where none
    double value = 0;
};
