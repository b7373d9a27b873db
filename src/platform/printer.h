// The printer channel: bytes go out one at a time; each send returns a status
// byte whose bit 0 is the time-out bit (the channel could not take the byte).
// The channel is CELOVINE_PRINTER: a file or device path, opened for
// appending, or "|command" to pipe the job to a command; without it, a file
// in the current directory (see README).
#pragma once

#include <cstdint>

namespace plat::printer {

constexpr uint8_t kTimeout = 0x01;
constexpr uint8_t kSelected = 0x10;
constexpr uint8_t kNotBusy = 0x80;

uint8_t sendByte(uint8_t byte);  // returns the status after the byte
uint8_t status();
// Closes the current job (the next byte starts a new one). False when the
// job was not wholly taken: the channel failed or could not be opened, or the
// command did not read it all or did not end with status 0. A job with no
// byte sent is taken.
bool endJob();

}  // namespace plat::printer
