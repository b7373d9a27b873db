// The window's audio output: one mono 16-bit device fed by the platform's
// mixer from SDL's audio thread.
#pragma once

namespace plat::sdl {

// The mixer's opener (audio::offerDevice), called when the first sound plays:
// opens and starts the default output device, and tells the mixer whether
// there is one. The opening runs on a thread of its own, which answers as
// soon as SDL has and then shuts SDL's sound system when there is no device
// (a wait of up to 100 ms that the program does not share). Failure only
// leaves the program without sound. ALSA's own messages (without a sound
// card) are kept off the terminal.
bool openAudioDevice();
// How closeAudioDevice left SDL's sound.
enum class AudioEnd {
    Closed,        // SDL's sound system is shut
    LeftToTheEnd,  // the device is open for the process's end to close
    StillOpening,  // the opener is still inside SDL: leave SDL alone
};
// Waits for the opener, then closes the device and SDL's sound system. At
// the process's end (processEnds) neither is waited for: an open device is
// left for the end to close, and so is an opener that has not finished.
AudioEnd closeAudioDevice(bool processEnds);

}  // namespace plat::sdl
