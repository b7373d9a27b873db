// The values of the CELOVINE_* settings that the platform reads as the run
// goes, checked once at start-up so that a value the program cannot use is
// refused at once instead of being ignored later.
#pragma once

#include <cstdint>
#include <string>

namespace plat::settings {

// CELOVINE_DETECT: "DRIVER" or "DRIVER MODE", whole numbers apart by blanks;
// the driver -32768..32767 (negative: no graphics hardware), the mode 0..99.
// modeGiven is false when only the driver is named.
bool parseDetectSetting(const char* text, int16_t& driver, int16_t& mode, bool& modeGiven);

// Checks CELOVINE_CLOCK, CELOVINE_TZ, CELOVINE_PACE, CELOVINE_TERMINAL_GRAPHICS,
// CELOVINE_DETECT and CELOVINE_TRACE (an empty value counts as unset). On the first value that
// cannot be used: false, and failure is one line naming the variable, the
// value and what is accepted.
// forDrawing leaves out CELOVINE_PACE and CELOVINE_TRACE, which a program
// that draws for itself does not use (startPlatformForDrawing).
bool checkEnvironmentSettings(std::string& failure, bool forDrawing = false);

}  // namespace plat::settings
