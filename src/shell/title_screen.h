// The title screen shown at start-up on the graphics screen: a star field,
// the name, a flying disc, four status lines and the version.
#pragma once

#include "core/settings.h"

// The settings' skipPauses (option w) leaves out the timed waits; their
// summer-time rule, forced mode and model are on the status lines.
void showTitle(const Settings& settings);
// count random points in white and greys (the grey ramp in 256 colours).
void drawStarField(int count);
