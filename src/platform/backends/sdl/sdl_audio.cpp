#include "platform/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <future>

#include "platform/audio.h"
#include "platform/backends/sdl/sdl_library.h"

namespace plat::sdl {

namespace {

constexpr int kWantedRateHz = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms a buffer

SDL_AudioDeviceID device = 0;  // as the opener reported it
SDL_Thread* opener = nullptr;  // the opener's thread, until waited for

std::atomic<bool> openerDone{false};                // the opener's thread has finished
std::atomic<unsigned> deviceRateHz{kWantedRateHz};  // read by the audio thread

void SDLCALL fillBuffer(void*, Uint8* stream, int lengthBytes) {
    audio::renderSamples(reinterpret_cast<int16_t*>(stream),
                         static_cast<size_t>(lengthBytes) / sizeof(int16_t), deviceRateHz.load());
}

// ALSA's error reports (the ones a machine without a sound card gives while
// SDL probes it), which would go to standard error; ALSA takes a handler of
// its own in their place. Only that library is kept quiet: standard error
// stays the program's, whatever its other threads write meanwhile.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // SDL's own, or none
    if (alsa == nullptr) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

// Opens the default output device, SDL's sound system first; 0 when there is
// none.
SDL_AudioDeviceID openOutput(bool& started) {
    quietenAlsa();
    started = sdlLibrary().InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started) return 0;
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = kWantedRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = fillBuffer;
    // The device may run at another rate; the mixer is told the one it got.
    const SDL_AudioDeviceID opened =
        sdlLibrary().OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (opened != 0) deviceRateHz.store(static_cast<unsigned>(obtained.freq));
    return opened;
}

// The opener: opens the device and reports it (0 for none); without one it
// then shuts SDL's sound system again, which waits for SDL's ALSA hot-plug
// thread (it sleeps in steps of 100 ms).
int SDLCALL openAndReport(void* reportData) {
    auto* report = static_cast<std::promise<SDL_AudioDeviceID>*>(reportData);
    bool started = false;
    const SDL_AudioDeviceID opened = openOutput(started);
    report->set_value(opened);
    delete report;
    if (opened == 0 && started) sdlLibrary().QuitSubSystem(SDL_INIT_AUDIO);
    openerDone.store(true);
    return 0;
}

// The device, opened on a thread of SDL's that reports it as soon as SDL has
// answered and then does the rest while the program goes on; where no thread
// can be started, all of it here.
SDL_AudioDeviceID openWithOpener() {
    openerDone.store(false);
    auto* report = new std::promise<SDL_AudioDeviceID>;
    std::future<SDL_AudioDeviceID> reported = report->get_future();
    opener = sdlLibrary().CreateThread(openAndReport, "celovine sound", report);
    if (opener == nullptr) openAndReport(report);
    return reported.get();
}

}  // namespace

bool openAudioDevice() {
    if (opener != nullptr || device != 0) return device != 0;
    device = openWithOpener();
    audio::setDeviceAvailable(device != 0);
    if (device == 0) return false;
    sdlLibrary().PauseAudioDevice(device, 0);
    return true;
}

AudioEnd closeAudioDevice(bool processEnds) {
    if (opener != nullptr) {
        // At the process's end an opener still inside SDL is left to the end,
        // and SDL with it.
        const bool stillOpening = processEnds && !openerDone.load();
        if (stillOpening)
            sdlLibrary().DetachThread(opener);
        else
            sdlLibrary().WaitThread(opener, nullptr);
        opener = nullptr;
        if (stillOpening) return AudioEnd::StillOpening;
    }
    audio::setDeviceAvailable(false);
    if (device == 0) return AudioEnd::Closed;
    // Closing waits for SDL's audio thread, and shutting its sound system for
    // the hot-plug thread, which sleeps in steps of 100 ms: the process's end
    // closes the device as well, at once.
    if (processEnds) return AudioEnd::LeftToTheEnd;
    sdlLibrary().CloseAudioDevice(device);
    device = 0;
    sdlLibrary().QuitSubSystem(SDL_INIT_AUDIO);
    return AudioEnd::Closed;
}

}  // namespace plat::sdl
