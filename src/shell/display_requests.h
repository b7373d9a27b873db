// The requests the displays take, filled from the settings record: the main
// loop and celovine-sky start every display from the same settings members.
#pragma once

#include <cstdint>

#include "displays/jupiter_moons.h"
#include "displays/orbits.h"
#include "displays/reports.h"
#include "sky/sky_display.h"

// The sky display for a view, drawing the catalogue; the view direction is the settings' own (the
// arrow keys change it), the sky map's window is left to the caller.
SkyDisplayRequest skyRequestFromSettings(int16_t view, Catalogue& catalogue);
OrbitDisplayRequest orbitRequestFromSettings(const Catalogue& catalogue);
JupiterMoonsRequest jupiterRequestFromSettings();
ReportRequest reportRequestFromSettings();
