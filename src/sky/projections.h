// The projections that place objects on the graphics screen: three for the
// sky views (horizon, zenith, sky map), two for the solar-orbit views, a
// replot at a stored point (which erases under exclusive-or), and the grey
// shade of a magnitude for the 256-colour mode. All geometry comes from
// graphicsState()'s maxX, maxY and pixelAspect, so every mode is filled.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/screen_point.h"
#include "core/sky_point.h"
#include "core/sky_window.h"
#include "sky/plot_symbol.h"
#include "sky/sky_style.h"

// A real pixel coordinate truncated toward zero into the 16-bit range; false
// for a value that is not a number.
inline bool toPixel(double value, int16_t& out) {
    if (!std::isfinite(value)) return false;
    if (value > 32767.0) value = 32767.0;
    if (value < -32768.0) value = -32768.0;
    out = static_cast<int16_t>(value);
    return true;
}

// Each projection computes the point of a place and plots the symbol there
// (a symbol of kind below 0 only computes the point). With the symbol's
// trails off drawing is by exclusive-or, and a catalogue object (kinds
// 11..14) whose pixel is already lit is not drawn and reports (-1, -1). The
// style gives the symbols' set, the zenith view's angle and the grey ramp's
// faint end.
ScreenPoint projectHorizon(const SkyStyle& style, const HorizonPoint& place, double viewDirectionDeg,
                           const PlotSymbol& symbol);
ScreenPoint projectZenith(const SkyStyle& style, const HorizonPoint& place, const PlotSymbol& symbol);
ScreenPoint projectSkyMap(const SkyStyle& style, const SkyPoint& place, const SkyWindow& window,
                          const PlotSymbol& symbol);
// Orbit views: no visibility or lit-pixel test; scale is the distance that
// spans maxY (top view) pixels. The symbol's kind and trails are used.
ScreenPoint projectOrbitTop(const SkyStyle& style, double angleDeg, double distance, int16_t scale,
                            const PlotSymbol& symbol);
ScreenPoint projectOrbitEdge(const SkyStyle& style, double angleDeg, double distance, double height,
                             int16_t scale, const PlotSymbol& symbol);
// The plot step alone, for a point a projection computed with kind -1:
// draws the symbol there (or refuses a star on a lit pixel) and returns the
// point to store. (-1, -1) passes through undrawn.
ScreenPoint plotProjected(const SkyStyle& style, ScreenPoint point, const PlotSymbol& symbol);
// Draws the symbol again at a stored point: erases it with trails off, leaves
// a trail with trails on.
void replotAt(const SkyStyle& style, ScreenPoint point, const PlotSymbol& symbol);
// Palette index 16..55 of the grey ramp for a magnitude (brightest white),
// the style's faintest magnitude at its dark end.
int16_t magnitudeShade(const SkyStyle& style, double magnitude);
// The bright end of the ramp: the brightest magnitude of the loaded
// catalogue (99 while none is loaded). Each sky view sets it from its
// catalogue when it starts.
void setShadeBrightest(double brightestMagnitude);
// Forgets magnitudeShade's remembered result (for tests).
void resetMagnitudeShade();
