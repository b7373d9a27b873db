// The title screen shown at start-up on the graphics screen: a star field,
// the name, a flying disc, four status lines and the version.
#pragma once

#include <cstdint>

// skipPauses (option w) leaves out the timed waits.
void showTitle(int16_t skipPauses);
// count random points in white and greys (the grey ramp in 256 colours).
void drawStarField(int count);
