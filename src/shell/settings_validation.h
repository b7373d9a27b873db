// The check of the settings before every display: reports each problem on one
// text screen, makes a few silent corrections, and sends the user back to the
// menu when anything was wrong.
#pragma once

#include <cstdint>

#include "core/settings.h"

// 0 when every setting is in range; -1 after the report and its key wait.
int16_t validateSettings(Settings& s);
