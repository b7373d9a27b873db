// The in-place field editors of the setup screens and the key reader they
// share. Each editor starts at the text cursor, returns the key that ended the
// field (13 Enter, 9 Tab, 27 Escape) and writes its result only as described.
#pragma once

#include <cstdint>

#include "devices/console.h"  // fieldKey

// A signed integer of up to width characters; digits, a sign only first.
// The value changes on Enter or Escape when something was typed.
int16_t editInteger(int16_t& value, int width);
// A real of up to width characters; digits, a sign only first, one point.
int16_t editReal(double& value, int width);
// A file name of up to width characters, codes '0'..'z'. text holds at least
// width + 1 characters; it is written on Enter always (empty when nothing was
// typed) and on Escape when something was typed.
int16_t editFileName(char* text, int width);
// A free text of up to width characters, codes ' '..'z'; written as for
// editFileName.
int16_t editText(char* text, int width);
// Y/y shows "Yes" (1), N/n "No " (0); the answer shown at the end is stored.
int16_t editYesNo(int16_t& answer);
// '+' or '-'; the sign shown at the end is stored.
int16_t editSign(char& sign);
