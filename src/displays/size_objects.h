// The 29 objects of the size comparison: the Sun, the planets and the Moon in
// the bodies' own order, two giant stars and fifteen moons of the outer
// planets, each with its diameter in kilometres.
#pragma once

struct SizeObject {
    const char* name;
    double diameterKm;
};

constexpr int kSizeObjectCount = 29;
constexpr double kMilesPerKm = 0.62;

constexpr SizeObject sizeObjects[kSizeObjectCount] = {
    {"Sun", 1392000},
    {"Mercury", 4878},
    {"Venus", 12100},
    {"Earth", 12756},
    {"Mars", 6796},
    {"Jupiter", 143800},
    {"Saturn", 120000},
    {"Uranus", 50800},
    {"Neptune", 49500},
    {"Pluto", 5800},
    {"Moon", 3000},
    {"Auriga B", 2800000000.0},
    {"Betelgeuse", 700000000.0},
    {"Io", 3632},
    {"Europa", 3126},
    {"Ganymede", 5276},
    {"Callisto", 4820},
    {"Titan", 5150},
    {"Rhea", 1530},
    {"Phoebe", 160},
    {"Iapetus", 1440},
    {"Miranda", 500},
    {"Oberon", 1600},
    {"Ariel", 1200},
    {"1986 U8", 30},
    {"Triton", 2700},
    {"Nereid", 500},
    {"1989 N1", 150},
    {"Charon", 1590},
};
