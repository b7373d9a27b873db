// The one settings record of the run, owned by the program's shell: filled at
// start-up (defaults, save file, command line, system clock) and handed by
// reference to the menus that edit it, the sky views that draw with it and
// the displays' requests. Only the shell and celovine-sky name it.
#pragma once

#include "core/settings.h"

extern Settings settings;
