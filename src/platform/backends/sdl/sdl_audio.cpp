#include "platform/backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/sdl/sdl_library.h"

namespace plat::sdl {

namespace {

constexpr int kWantedRateHz = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms a buffer

SDL_AudioDeviceID device = 0;
std::atomic<unsigned> deviceRateHz{kWantedRateHz};  // read by the audio thread

void SDLCALL fillBuffer(void*, Uint8* stream, int lengthBytes) {
    audio::renderSamples(reinterpret_cast<int16_t*>(stream),
                         static_cast<size_t>(lengthBytes) / sizeof(int16_t), deviceRateHz.load());
}

// Opens the device with standard error silenced; 0 when there is none.
SDL_AudioDeviceID openQuietly() {
    const int savedError = backend::silenceStandardError();
    SDL_AudioDeviceID opened = 0;
    if (sdlLibrary().InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{}, obtained{};
        wanted.freq = kWantedRateHz;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kBufferFrames;
        wanted.callback = fillBuffer;
        // The device may run at another rate; the mixer is told the one it got.
        opened =
            sdlLibrary().OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (opened == 0)
            sdlLibrary().QuitSubSystem(SDL_INIT_AUDIO);
        else
            deviceRateHz.store(static_cast<unsigned>(obtained.freq));
    }
    backend::restoreStandardError(savedError);
    return opened;
}

}  // namespace

bool openAudioDevice() {
    if (device != 0) return true;
    audio::setDeviceAvailable(false);
    device = openQuietly();
    if (device == 0) return false;
    audio::setDeviceAvailable(true);
    sdlLibrary().PauseAudioDevice(device, 0);
    return true;
}

void closeAudioDevice() {
    audio::setDeviceAvailable(false);
    if (device == 0) return;
    sdlLibrary().CloseAudioDevice(device);
    device = 0;
    sdlLibrary().QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat::sdl
