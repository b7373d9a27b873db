// The cost of one key poll with nothing queued and of one present, headless
// and in a window under SDL's offscreen video driver.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/text_screen.h"

namespace {

// Starts the platform on a backend with a script that only waits, so that
// polls see no input for the length of the run.
bool startBackend(const char* display) {
    plat::stopPlatform();
    static const std::string script = [] {
        const std::string path = "/tmp/celovine_bench_script_" + std::to_string(::getpid()) + ".txt";
        if (FILE* out = std::fopen(path.c_str(), "w")) {
            std::fputs("wait 3600000\n", out);
            std::fclose(out);
        }
        return path;
    }();
    ::setenv("CELOVINE_DISPLAY", display, 1);
    ::setenv("CELOVINE_SCRIPT", script.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::text::setTextMode(plat::text::kColour80);
    plat::text::writeText("Celovine benchmark screen");
    return plat::startPlatform();
}

void keyPoll(benchmark::State& state, const char* display) {
    if (!startBackend(display)) {
        state.SkipWithError("backend does not start");
        return;
    }
    plat::keys::keyWaiting();
    for (auto _ : state) benchmark::DoNotOptimize(plat::keys::keyWaiting());
    plat::stopPlatform();
}

void present(benchmark::State& state, const char* display) {
    if (!startBackend(display)) {
        state.SkipWithError("backend does not start");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        plat::text::putChar('a' + (i++ % 26));  // a changed screen each time
        plat::presentNow();
    }
    plat::stopPlatform();
}

BENCHMARK_CAPTURE(keyPoll, headless, "headless");
BENCHMARK_CAPTURE(keyPoll, sdl_offscreen, "sdl");
BENCHMARK_CAPTURE(present, headless, "headless");
BENCHMARK_CAPTURE(present, sdl_offscreen, "sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
