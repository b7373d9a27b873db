// --verbose: the place and moment a run used, on standard error, so that a
// sign mistake (--lon 93.2 is east) shows before the chart is looked at.
#pragma once

#include "core/settings.h"

void tellPlaceAndMoment(const Settings& settings);
