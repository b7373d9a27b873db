// celovine-sky's settings record: filled by applyToolSettings (defaults, a
// save file, the options) and read by the charts and tables it makes. Only
// celovine-sky names it; the program's own record is its session's.
#pragma once

#include "core/settings.h"

extern Settings settings;
