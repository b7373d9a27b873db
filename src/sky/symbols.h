// The object symbols: a small pixel pattern per kind (0..9 Sun and planets,
// 10 Moon, 11..13 magnitude classes, 14 hidden, 15 spare, 16 periodic comet,
// 17 other comet), set with plotPixel so exclusive-or and colour reduction
// apply.
#pragma once

#include <cstdint>

#include "core/screen_point.h"
#include "sky/symbol_patterns.h"

// The pattern a kind is drawn with: one pixel, the five-pixel plus, the
// 13-pixel large symbol, the Sun's 21-pixel disc, the comet's cross of nine,
// or the Moon's phase pattern. Drawn by drawSymbol, and recorded as the
// marker of a vector chart's symbol (with the Moon's elongation as its
// argument), so that a chart can draw each as a real shape.
enum class SymbolShape { Point, Plus, Large, Sun, CometCross, Moon };

// The shape of a kind in a symbol set (0..2; another value is taken as 0).
SymbolShape symbolShape(int16_t kind, int16_t enlargedStars, int16_t symbolSet);

// symbolArgument is read only for the Moon (its elongation in degrees, 180
// full); enlargedStars only for kinds 11, 12, 16 and 17.
void drawSymbol(int16_t kind, ScreenPoint at, int16_t colour, int16_t symbolArgument, int16_t enlargedStars,
                int16_t symbolSet);

// The Moon's phase band for an elongation (truncated degrees).
const MoonPhase& moonPhaseFor(int16_t elongation);
