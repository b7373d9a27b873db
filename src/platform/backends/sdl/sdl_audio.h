// The window's audio output: one mono 16-bit device fed by the platform's
// mixer from SDL's audio thread.
#pragma once

namespace plat::sdl {

// Opens the default output device and starts it; tells the mixer whether
// there is a device. Failure only leaves the program without sound. The
// sound libraries' own messages (ALSA's without a sound card) are kept off
// the terminal.
bool openAudioDevice();
void closeAudioDevice();

}  // namespace plat::sdl
