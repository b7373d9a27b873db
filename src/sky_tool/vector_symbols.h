// The object symbols of a vector chart: each pixel pattern of the screen
// drawn as the shape it stands for, at its size, through cairo.
#pragma once

#include <cairo.h>

#include "platform/graphics_recording.h"

// Draws a recorded symbol (a marker of the sky's SymbolShape) in the colour
// set on cr: the one-pixel point, the plus, the large symbol and the Sun's
// pattern as discs of the pattern's own area, the comet's cross as two
// strokes, and the Moon as its ring with the lit part for its elongation.
void drawVectorSymbol(cairo_t* cr, const plat::gfx::RecordedShape& marker);
