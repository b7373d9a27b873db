// The sky map's window changes: zoom, pan and the full-map toggle.
// Right ascensions in hours, declinations in degrees. Each returns true when
// it changed the window (the display then redraws) and false when refused.
#pragma once

#include "core/sky_window.h"

// The RA span of a window, allowing for one that straddles 0h.
double raSpanHours(const SkyWindow& w);

bool zoomOut(SkyWindow& w);
bool zoomIn(SkyWindow& w);
bool panLeft(SkyWindow& w);
bool panRight(SkyWindow& w);
bool panUp(SkyWindow& w);
bool panDown(SkyWindow& w);

// The full-map toggle: the first press keeps the user's window and shows the
// whole sky at about equal scale across and down; the next press brings the
// kept window back.
struct FullMapToggle {
    bool showingFullMap = false;
    SkyWindow kept{};
};
void toggleFullMap(FullMapToggle& toggle, SkyWindow& w, double pixelAspect);
SkyWindow fullMapWindow(double pixelAspect);
