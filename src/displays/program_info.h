// The program information screen: what the program found and loaded at
// start-up, written into the current text window.
#pragma once

#include "catalogue/catalogue.h"
#include "core/ephemeris_model.h"
#include "devices/device_state.h"

// Draws the lines and returns when Escape (or left and right buttons) is read.
// The accurate model adds a line that names it (the classic screen is kept).
void showProgramInfo(const Catalogue& catalogue, const DeviceState& devices,
                     EphemerisModel model = EphemerisModel::Classic);
