// The stick-figure outlines of the constellations drawn over a sky display,
// through the same projections as the objects.
#pragma once

#include <cstdint>

#include "sky/sky_style.h"
#include "sky/view_setup.h"

// Draws (draw 1) or erases (any other value) the figure named figureName on
// the graphics screen in the view the setup describes (its zenith view angle
// is the style's), through the projections with the style; an unknown name
// draws nothing.
void drawOutline(const SkyStyle& style, const ViewSetup& setup, const char* figureName, int16_t draw,
                 int16_t enlargedStars);
// Every figure of the outline table in table order.
void drawAllOutlines(const SkyStyle& style, const ViewSetup& setup, int16_t draw, int16_t enlargedStars);
