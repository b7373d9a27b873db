// The pixel patterns of the object symbols, as offsets (dx, dy) from the
// symbol's point, x to the right and y downward. No pattern lists a pixel
// twice, so drawing one twice under exclusive-or restores the screen.
#pragma once

#include <cstdint>

struct PixelOffset {
    int8_t dx;
    int8_t dy;
};

// The single pixel and its four neighbours: the five-pixel plus.
constexpr PixelOffset kPlusPattern[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Added to the plus for the large symbol: a filled 3x3 square with arms (13).
constexpr PixelOffset kLargeExtra[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
// Added to the large symbol for the Sun: a 5x5 disc without its corners (21).
constexpr PixelOffset kSunExtra[] = {{1, 2}, {1, -2}, {2, 1}, {2, -1}, {-1, 2}, {-1, -2}, {-2, 1}, {-2, -1}};
// The enlarged comet: a cross of nine pixels.
constexpr PixelOffset kCometCross[] = {{0, 2}, {0, 1}, {0, 0},  {0, -1}, {0, -2},
                                       {2, 0}, {1, 0}, {-1, 0}, {-2, 0}};

// Which bodies (kinds 0..10) get the large symbol in each symbol set.
constexpr int16_t kLargeBodySymbol[3][11] = {
    {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
    {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1},
};

// One row of a Moon phase pattern: the lit dx values from first to last.
struct MoonRow {
    int8_t firstDx;
    int8_t lastDx;
    int8_t step;  // 1 for a run of pixels; the distance between two lone pixels otherwise
};

// The Moon's phase patterns, rows dy = -2..2, by elongation band.
struct MoonPhase {
    int16_t lowestElongation;  // the band holds this value up to the next band's
    MoonRow rows[5];
};

constexpr MoonPhase kMoonPhases[] = {
    {22, {{-1, 0, 1}, {-2, -1, 1}, {-2, -1, 1}, {-2, -1, 1}, {-1, 0, 1}}},  // thin crescent, lit on the left
    {67, {{-1, 0, 1}, {-2, 0, 1}, {-2, 0, 1}, {-2, 0, 1}, {-1, 0, 1}}},     // half lit
    {112, {{-1, 0, 1}, {-2, 1, 1}, {-2, 1, 1}, {-2, 1, 1}, {-1, 0, 1}}},    // gibbous
    {157, {{-1, 1, 1}, {-2, 2, 1}, {-2, 2, 1}, {-2, 2, 1}, {-1, 1, 1}}},    // full disc
    {202, {{0, 1, 1}, {-1, 2, 1}, {-1, 2, 1}, {-1, 2, 1}, {0, 1, 1}}},      // gibbous, lit on the right
    {247, {{0, 1, 1}, {0, 2, 1}, {0, 2, 1}, {0, 2, 1}, {0, 1, 1}}},         // half lit
    {292, {{0, 1, 1}, {1, 2, 1}, {1, 2, 1}, {1, 2, 1}, {0, 1, 1}}},         // thin crescent
};
// Below 22 and above 337 (new Moon): only the outline ring.
constexpr MoonPhase kMoonRing = {0, {{-1, 1, 2}, {-2, 2, 4}, {-2, 2, 4}, {-2, 2, 4}, {-1, 1, 2}}};
constexpr int16_t kMoonRingAbove = 337;
