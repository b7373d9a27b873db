// Which model places the Sun, the Moon and the planets: the classic model of
// mean elements (the default, on every screen as it always was) or the
// accurate ephemeris, chosen at start-up.
#pragma once

#include <cstdint>

enum class EphemerisModel : int16_t { Classic = 0, Accurate = 1 };
