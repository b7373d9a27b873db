// Opening pick mode's information box (for pick mode itself).
#pragma once

#include <cstdint>

#include "sky/pick_mode.h"

// Opens the box clear of the cursor and writes the object's lines in it; the
// box stays open. -1 when the box cannot be opened (nothing drawn).
int16_t openInfoBox(const PickedObject& picked, int16_t cursorX);
