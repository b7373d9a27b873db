// The object symbols: a small pixel pattern per kind (0..9 Sun and planets,
// 10 Moon, 11..13 magnitude classes, 14 hidden, 15 spare, 16 periodic comet,
// 17 other comet), set with plotPixel so exclusive-or and colour reduction
// apply.
#pragma once

#include <cstdint>

#include "sky/symbol_patterns.h"

// symbolArgument is read only for the Moon (its elongation in degrees, 180
// full); enlargedStars only for kinds 11, 12, 16 and 17.
void drawSymbol(int16_t kind, int16_t x, int16_t y, int16_t colour, int16_t symbolArgument,
                int16_t enlargedStars);

// The Moon's phase band for an elongation (truncated degrees).
const MoonPhase& moonPhaseFor(int16_t elongation);
