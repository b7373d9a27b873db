// The colours of the chart style's three themes: print (black on white),
// night (light on dark, stars coloured by spectral class) and red (for the
// eyes at the telescope).
#pragma once

#include "sky_tool/chart_drawing.h"
#include "sky_tool/chart_options.h"

struct ChartPalette {
    ChartColour background;
    ChartColour ink;         // text, the horizon, the frame
    ChartColour faintInk;    // the grid's tick labels, the legend's notes
    ChartColour star;        // stars when they are not coloured by class
    ChartColour starHalo;    // the ring that parts a star from lines under it
    ChartColour figure;      // constellation lines
    ChartColour figureName;  // constellation names
    ChartColour grid;
    ChartColour ecliptic;
    ChartColour deepSky;
    ChartColour planet;
    ChartColour moonLit;
    ChartColour moonDark;
    ChartColour sun;
    ChartColour comet;
    ChartColour ground;  // below the horizon
    bool colouredStars;
};

inline constexpr ChartPalette kPrintPalette{{1, 1, 1},
                                            {0, 0, 0},
                                            {0.35, 0.35, 0.35},
                                            {0, 0, 0},
                                            {1, 1, 1},
                                            {0.45, 0.55, 0.70},
                                            {0.30, 0.40, 0.60},
                                            {0.80, 0.80, 0.85},
                                            {0.80, 0.50, 0.10},
                                            {0.10, 0.40, 0.20},
                                            {0.70, 0.10, 0.10},
                                            {1, 1, 1},
                                            {0.55, 0.55, 0.55},
                                            {0.85, 0.55, 0.00},
                                            {0.10, 0.30, 0.70},
                                            {0.93, 0.93, 0.90},
                                            false};

inline constexpr ChartPalette kNightPalette{{0.03, 0.05, 0.12},
                                            {0.90, 0.92, 0.96},
                                            {0.60, 0.65, 0.75},
                                            {1, 1, 1},
                                            {0.03, 0.05, 0.12},
                                            {0.30, 0.45, 0.65},
                                            {0.45, 0.60, 0.80},
                                            {0.18, 0.24, 0.36},
                                            {0.75, 0.60, 0.25},
                                            {0.55, 0.80, 0.60},
                                            {1.00, 0.60, 0.40},
                                            {0.95, 0.95, 0.85},
                                            {0.25, 0.27, 0.32},
                                            {1.00, 0.85, 0.30},
                                            {0.50, 0.80, 1.00},
                                            {0.06, 0.08, 0.10},
                                            true};

inline constexpr ChartPalette kRedPalette{{0, 0, 0},
                                          {1.00, 0.25, 0.15},
                                          {0.70, 0.15, 0.10},
                                          {1.00, 0.30, 0.20},
                                          {0, 0, 0},
                                          {0.50, 0.08, 0.05},
                                          {0.70, 0.12, 0.08},
                                          {0.30, 0.04, 0.02},
                                          {0.60, 0.15, 0.05},
                                          {0.80, 0.20, 0.10},
                                          {1.00, 0.35, 0.20},
                                          {1.00, 0.30, 0.20},
                                          {0.35, 0.06, 0.04},
                                          {1.00, 0.35, 0.20},
                                          {0.90, 0.25, 0.15},
                                          {0.08, 0.01, 0.00},
                                          false};

inline const ChartPalette& chartPalette(ChartTheme theme) {
    switch (theme) {
        case ChartTheme::Print:
            return kPrintPalette;
        case ChartTheme::Red:
            return kRedPalette;
        case ChartTheme::Night:
            break;
    }
    return kNightPalette;
}

// A star's colour in the night theme by the first letter of its spectral
// type, O to M; anything else is white.
struct SpectralColour {
    char spectralClass;
    ChartColour colour;
};
inline constexpr SpectralColour kSpectralColours[] = {
    {'O', {0.62, 0.72, 1.00}}, {'B', {0.72, 0.80, 1.00}}, {'A', {0.88, 0.92, 1.00}},
    {'F', {1.00, 0.98, 0.92}}, {'G', {1.00, 0.93, 0.75}}, {'K', {1.00, 0.80, 0.58}},
    {'M', {1.00, 0.68, 0.50}},
};
