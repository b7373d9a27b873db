// The unit tests' settings record: the one the tests fill and hand to the
// functions they call, put back to the defaults before each suite
// (fresh_start.cpp).
#pragma once

#include "core/settings.h"

extern Settings settings;
