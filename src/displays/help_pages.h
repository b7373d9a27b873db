// The help pages: the mouse notation and one page for each graphic display.
#pragma once

#include <cstdint>

// Shows the pages in turn; returns the code that ended them (27 or 3 when the
// user left early).
int16_t showHelp();
