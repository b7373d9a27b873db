#include "platform/backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <atomic>

#include "platform/audio.h"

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

}  // namespace

void openAudioDevice() {
    audio::setDeviceAvailable(false);
    if (device != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = kWantedRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = fillBuffer;
    // The device may run at another rate; the mixer is told the one it got.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceRateHz.store(static_cast<unsigned>(obtained.freq));
    audio::setDeviceAvailable(true);
    SDL_PauseAudioDevice(device, 0);
}

void closeAudioDevice() {
    audio::setDeviceAvailable(false);
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace plat::sdl
