// Calls into parts of the program that are still being built. Each stands in
// for the named routine, doing nothing (or the least the caller needs), until
// the real one is wired in its place.
#pragma once

void placeholderStartGraphics();
void placeholderStopGraphics();

#include <cstdint>

#include "astro/date_time.h"

struct MapEdges;

int16_t placeholderRegisterGraphics();  // >= 0 when the graphics library is ready
void placeholderShowTitle(int16_t skipPauses);
double placeholderPixelAspect();
void placeholderSkyDisplay(int16_t view, MapEdges* edges);
void placeholderDistanceTable();
void placeholderRiseSetTable();
void placeholderPositionTable();
