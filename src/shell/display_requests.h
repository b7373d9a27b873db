// The requests the displays take, filled from the settings record: the main
// loop and celovine-sky start every display from the same settings members.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "displays/jupiter_moons.h"
#include "displays/orbits.h"
#include "displays/reports.h"
#include "sky/sky_display.h"

// The sky display for a view, drawing the catalogue; the view direction is the settings' own (the
// arrow keys change it), the sky map's window is left to the caller.
SkyDisplayRequest skyRequestFromSettings(Settings& s, int16_t view, Catalogue& catalogue);
// The top view's scale is the settings' own.
OrbitDisplayRequest orbitRequestFromSettings(Settings& s, const Catalogue& catalogue);
JupiterMoonsRequest jupiterRequestFromSettings(const Settings& s);
ReportRequest reportRequestFromSettings(const Settings& s);
