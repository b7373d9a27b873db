// The sky map's window (edges in hours of right ascension and degrees of
// declination) made from the settings' centre and width, and turned back into
// them after the sky map has moved or resized it.
#pragma once

#include "astro/coordinates.h"  // reduceRange
#include "core/settings.h"

struct MapEdges {
    double raLeft = 0, raRight = 0;    // hours, 0..24
    double decTop = 0, decBottom = 0;  // degrees
};

// pixelAspect: a pixel's height over its width on the graphics screen.
MapEdges mapEdgesFromSettings(const Settings& s, double pixelAspect);
void storeMapEdges(Settings& s, const MapEdges& edges);
