// The fixed frame of each sky view: the outline of the view, the compass or
// coordinate labels, the legend of solar-system symbols and the "Updating:"
// line. Lines fall exactly on the edges of the projected area.
#pragma once

#include <cstdint>

#include "core/sky_window.h"
#include "sky/sky_style.h"

// The legend's symbols are the style's.
void drawLegend(const SkyStyle& style);
// Drawn on a cleared screen.
void drawHorizonFrame(const SkyStyle& style, double viewDirectionDeg, int16_t updateMode, int16_t updateRate);
void drawZenithFrame(const SkyStyle& style, int16_t updateMode, int16_t updateRate);
// first 1: the whole frame; 0: clears the map and the strip above it and
// redraws the labels, leaving the rectangle and the legend.
void drawSkyMapFrame(const SkyStyle& style, int16_t first, int16_t updateMode, int16_t updateRate,
                     const SkyWindow& window);

// The compass labels (left, centre, right) for a horizon view direction; a
// direction between the eight compass points takes the nearest one.
struct CompassLabels {
    char left[8];
    char centre[8];
    char right[8];
};
CompassLabels compassLabels(double viewDirectionDeg);
// The five sky-map labels: RA of the left edge, centre and right edge, Dec
// of the centre and of the bottom edge. An RA edge of exactly 24 shows as 0.
struct SkyMapLabels {
    char text[5][32];
};
SkyMapLabels skyMapLabelTexts(double raLeft, double raRight, double decTop, double decBottom);
// Forgets the sky-map labels on the screen (a fresh run of the program).
void resetSkyMapLabels();
