// The symbols of a sky chart: star discs whose area grows with brightness
// down to the chart's limit, coloured by spectral class in the night theme
// and ringed in the background's colour so that lines under them part;
// the Sun, the Moon with its phase turned toward the Sun, the planets as
// ringed discs, the comets, and the deep-sky symbols by type (a galaxy's
// ellipse, an open cluster's dashed circle, a globular cluster's crossed
// circle, a nebula's box, a planetary nebula's ringed disc).
#pragma once

#include "sky_tool/chart_drawing.h"
#include "sky_tool/chart_objects.h"
#include "sky_tool/chart_themes.h"

// The radius in points at scale 1 of a star of the magnitude on a chart
// whose faintest star is limitMag: 0.7 at the limit, 0.62 points more for
// each magnitude brighter, at most that of eight magnitudes brighter.
double starRadiusPt(double magnitude, double limitMag);

struct MarkStyle {
    const ChartPalette* palette = nullptr;
    double scale = 1;
    double limitMag = 5.5;
};

// Draws the object's symbol at p; returns the radius of the circle it
// covers (for the label placer and the gaps in constellation lines).
// towardSun (the Moon and the comets): the page direction of the Sun, which
// the Moon's lit limb faces and a comet's tail points away from.
double drawMark(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& style,
                ChartPoint towardSun = {1, 0});
// The Moon's disc with its lit part: radius, elongation from the Sun in
// degrees (0 new, 180 full) and the unit direction of the lit limb.
void drawMoonPhase(ChartDrawing& d, ChartPoint centre, double radius, double elongationDeg,
                   ChartPoint towardSun, const ChartPalette& palette);
// The deep-sky symbol of a kind, for the chart and its legend.
void drawDeepSkySymbol(ChartDrawing& d, DeepSkyKind kind, ChartPoint p, double size,
                       const ChartPalette& palette, const std::string& title = {});
// The colour of a star.
ChartColour starColour(char spectralClass, const ChartPalette& palette);
