// The settings record the sky views draw with: the symbol set, the zenith
// view angle (which find may lower), the magnitude cut-offs and the display
// switches. The program hands its own record over at start-up, so that what
// the menus edit reaches the next drawing; until then a record of defaults
// stands in.
#pragma once

#include "core/settings.h"

// The record in use.
Settings& skySettings();
// Makes the sky read and write s from now on; s must outlive the drawing.
void useSkySettings(Settings& s);
