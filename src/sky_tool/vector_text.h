// The text of a vector chart. Stroked text is drawn from the stroked font's
// own glyph strokes, unrounded, so it is the screen's lettering at any zoom;
// bitmap text is set in a scalable monospaced face, one character centred in
// each of the screen font's cells, so the layout stays as on the screen.
#pragma once

#include <cairo.h>

#include "platform/graphics_recording.h"

// Draws a recorded text shape in the colour set on cr.
void drawVectorText(cairo_t* cr, const plat::gfx::RecordedShape& text);
