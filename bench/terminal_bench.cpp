// The terminal display's frames of the horizon view, and start-up times.
//
// TerminalFrame: one frame of a 120x40 terminal (the picture reduced to
// cells or braille, the texts found and written as characters, the changed
// cells painted) after a horizon pass that moves every object. "search" is
// the frame as it was first written, searching the whole screen for texts
// each frame (the baseline); "record" takes them from the graphics device's
// text record, the stroked texts (the legend's names, the compass words)
// with them (counter stroked_texts).
//
// TerminalPacedFrames: the horizon view paced on a pseudo-terminal for two
// seconds; the counter frames_per_second is what the terminal showed.
//
// Startup: the program started with -w up to its main menu and the exit,
// headless and in a window (CELOVINE_BENCH_PROGRAM names another build's
// program to compare; the window needs DISPLAY, for instance under Xvfb).
//
// StartupToMenu: from the process's start to its main menu waiting for a key.
// Exit: from the quit key at the main menu to the process's end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "platform/backends/terminal/terminal_backend.h"
#include "platform/backends/terminal/terminal_picture.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "shell/display_requests.h"
#include "sky/sky_loop.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

constexpr int kColumns = 120, kRows = 40;
const std::string kDataFolder = std::string(CELOVINE_SOURCE_DIR) + "/data";

void writeFile(const std::string& path, const char* text) {
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(text, f);
        std::fclose(f);
    }
}

// The headless platform with a script that only waits, the VGA screen and
// the shipped catalogue, once.
void prepareScreen() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    const std::string script = "/tmp/celovine_terminal_bench_" + std::to_string(::getpid()) + ".txt";
    writeFile(script, "wait 3600000\n");
    ::setenv("CELOVINE_DISPLAY", "headless", 1);
    ::setenv("CELOVINE_SCRIPT", script.c_str(), 1);
    ::setenv("CELOVINE_PACE", "0", 1);
    plat::startPlatform();
    settings.forcedGraphicsMode = ForcedGraphicsMode::Vga;
    registerGraphics({ForcedGraphicsMode::Vga, 0});
    startGraphics();
    loadCatalogue(testCatalogue(), kDataFolder + "/cometfil", kDataFolder + "/starfile", true,
                  kNoMagnitudeLimit, 32767);
}

// The horizon view, a minute a pass.
struct HorizonRun {
    SkyDisplayRequest request = skyRequestFromSettings(settings, HorizonView, testCatalogue());
    SkyLoop loop{request};
    HorizonRun() {
        request.moment = DateTime{6, 15, 1994, 3, 30, 0};
        request.updateMode = 2;
        request.updateRate = 1;
        startSkyLoop(loop);
        runSkyPass(loop);
    }
};

plat::term::Picture devicePicture() {
    const plat::gfx::Surface s = plat::gfx::surface();
    return plat::term::Picture{s.width, s.height, s.pixels, s.paletteRgb};
}

void terminalFrame(benchmark::State& state, bool braille, bool fromRecord) {
    prepareScreen();
    HorizonRun run;
    plat::term::CellPainter painter;
    painter.braille = braille;
    painter.trackText = fromRecord;
    std::vector<plat::term::TermCell> cells;
    std::string out;
    for (auto _ : state) {
        state.PauseTiming();
        runSkyPass(run.loop);
        out.clear();
        state.ResumeTiming();
        const plat::term::Picture picture = devicePicture();
        const plat::term::CellLayout layout =
            plat::term::layoutCells(kColumns, kRows, picture.width, picture.height);
        plat::term::pictureCells(painter, picture, layout, cells);
        plat::term::paintCells(painter, cells, layout, out);
        benchmark::DoNotOptimize(out.data());
    }
    // The legend's names and the compass words, written as characters from the record.
    state.counters["stroked_texts"] = double(painter.strokeTexts.size());
}

// A pseudo-terminal of 120x40 as standard input and output, answering the
// program's start-up query and draining what it writes; undone at the end.
struct PseudoTerminal {
    int master = -1, slave = -1, savedIn = -1, savedOut = -1;
    std::atomic<bool> running{true};
    std::thread reader;
    bool open() {
        winsize size{};
        size.ws_col = kColumns;
        size.ws_row = kRows;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
        savedIn = dup(STDIN_FILENO);
        savedOut = dup(STDOUT_FILENO);
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        reader = std::thread([this] { drain(); });
        return true;
    }
    void drain() {
        char buffer[65536];
        bool answered = false;
        while (running.load()) {
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            if (!answered && std::string(buffer, size_t(got)).find("\x1b[c") != std::string::npos) {
                const char answer[] = "\x1b[?62;22c";
                answered = write(master, answer, sizeof answer - 1) > 0;
            }
        }
    }
    void close() {
        dup2(savedIn, STDIN_FILENO);
        dup2(savedOut, STDOUT_FILENO);
        ::close(savedIn);
        ::close(savedOut);
        running.store(false);
        ::close(slave);
        ::close(master);
        reader.join();
    }
};

void BM_TerminalPacedFrames(benchmark::State& state) {
    prepareScreen();
    plat::stopPlatform();
    PseudoTerminal pty;
    if (!pty.open()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    ::setenv("CELOVINE_DISPLAY", "terminal", 1);
    ::setenv("CELOVINE_TERMINAL_GRAPHICS", "cells", 1);
    ::setenv("CELOVINE_PACE", "1", 1);
    ::setenv("TERM", "xterm-256color", 1);
    const bool started = plat::startPlatform();
    double framesPerSecond = 0;
    if (started) {
        HorizonRun run;
        for (auto _ : state) {
            const uint64_t before = plat::term::presentCount();
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) runSkyPass(run.loop);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            framesPerSecond = double(plat::term::presentCount() - before) / seconds;
        }
        plat::stopPlatform();
    }
    pty.close();
    ::setenv("CELOVINE_DISPLAY", "headless", 1);
    ::setenv("CELOVINE_PACE", "0", 1);
    plat::startPlatform();
    if (!started) state.SkipWithError("the terminal display does not start on a pseudo-terminal");
    state.counters["frames_per_second"] = framesPerSecond;
}

std::string programPath() {
    if (const char* given = std::getenv("CELOVINE_BENCH_PROGRAM")) return given;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? size_t(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + "celovine";
}

// One run of the program to its main menu and out; false when it failed.
bool runToMenu(const std::string& program, const char* display, const std::string& script) {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_RDWR);
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        ::setenv("CELOVINE_DISPLAY", display, 1);
        ::setenv("CELOVINE_SCRIPT", script.c_str(), 1);
        ::setenv("CELOVINE", kDataFolder.c_str(), 1);
        ::unsetenv("CELOVINE_TRACE");
        execl(program.c_str(), program.c_str(), "-w", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same on a pseudo-terminal with the terminal display; the terminal's
// output is read (and its identity query answered) until the program ends.
bool runToMenuOnTerminal(const std::string& program, const std::string& script) {
    int master = -1;
    winsize size{};
    size.ws_col = kColumns;
    size.ws_row = kRows;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        ::setenv("CELOVINE_DISPLAY", "terminal", 1);
        ::setenv("CELOVINE_SCRIPT", script.c_str(), 1);
        ::setenv("CELOVINE", kDataFolder.c_str(), 1);
        ::setenv("TERM", "xterm-256color", 1);
        ::unsetenv("CELOVINE_TRACE");
        execl(program.c_str(), program.c_str(), "-w", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return false;
    char buffer[65536];
    bool answered = false;
    for (ssize_t got = 0; (got = read(master, buffer, sizeof buffer)) > 0;) {
        if (!answered && std::string(buffer, size_t(got)).find("\x1b[c") != std::string::npos) {
            const char answer[] = "\x1b[?62;22c";
            answered = write(master, answer, sizeof answer - 1) > 0;
        }
    }
    ::close(master);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A window needs a display: true, with the benchmark skipped, when none is named.
bool noDisplayFor(benchmark::State& state, const char* display) {
    const bool missing = std::string(display) == "sdl" && std::getenv("DISPLAY") == nullptr;
    if (missing) state.SkipWithError("no DISPLAY for the window (run under Xvfb)");
    return missing;
}

void startup(benchmark::State& state, const char* display) {
    const std::string script = "/tmp/celovine_startup_bench_" + std::to_string(::getpid()) + ".txt";
    writeFile(script, "key Space\nkey Esc\nkey y\n");
    const std::string program = programPath();
    if (noDisplayFor(state, display)) return;
    for (auto _ : state) {
        const bool ran = std::string(display) == "terminal" ? runToMenuOnTerminal(program, script)
                                                            : runToMenu(program, display, script);
        if (!ran) {
            state.SkipWithError("the program did not reach its menu and end with status 0");
            break;
        }
    }
    std::remove(script.c_str());
}

// Milliseconds from the moment the file was last written to now, both on the
// system's clock (a file's times are read from it).
double msSinceWritten(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (now.tv_sec - status.st_mtim.tv_sec) * 1e3 + (now.tv_nsec - status.st_mtim.tv_nsec) / 1e6;
}

// Start-up to the main menu: from the start of the process to the main menu
// drawn and waiting for a key (the script writes a file there, then quits).
void startupToMenu(benchmark::State& state, const char* display) {
    const std::string base = "/tmp/celovine_menu_bench_" + std::to_string(::getpid());
    const std::string script = base + ".txt", marker = base + "_marker.txt";
    writeFile(script, ("key Space\ndump " + marker + "\nwait 300\nkey Esc\nkey y\n").c_str());
    if (noDisplayFor(state, display)) return;
    for (auto _ : state) {
        std::remove(marker.c_str());
        timespec start{};
        clock_gettime(CLOCK_REALTIME, &start);
        const bool ran = runToMenu(programPath(), display, script);
        struct stat status {};
        if (!ran || ::stat(marker.c_str(), &status) != 0) {
            state.SkipWithError("the program did not reach its main menu and end with status 0");
            break;
        }
        state.SetIterationTime(double(status.st_mtim.tv_sec - start.tv_sec) +
                               (status.st_mtim.tv_nsec - start.tv_nsec) / 1e9);
    }
    std::remove(script.c_str());
    std::remove(marker.c_str());
}

// The end: the program at its main menu for half a second (as a user would
// be), then the quit key; the time from that key to the process's end. The
// script writes a file just before it gives the key (a screen dump, written
// at the exit question, after which the key follows at once).
void exitTime(benchmark::State& state, const char* display) {
    const std::string base = "/tmp/celovine_exit_bench_" + std::to_string(::getpid());
    const std::string script = base + ".txt", marker = base + "_marker.txt";
    writeFile(script, ("key Space\nwait 500\nkey Esc\ndump " + marker + "\nkey y\n").c_str());
    if (noDisplayFor(state, display)) return;
    for (auto _ : state) {
        std::remove(marker.c_str());
        const bool ran = runToMenu(programPath(), display, script);
        const double ms = msSinceWritten(marker);
        if (!ran || ms < 0) {
            state.SkipWithError("the program did not reach its exit question and end with status 0");
            break;
        }
        state.SetIterationTime(ms / 1e3);
    }
    std::remove(script.c_str());
    std::remove(marker.c_str());
}

void BM_TerminalFrame(benchmark::State& state, bool braille, bool fromRecord) {
    terminalFrame(state, braille, fromRecord);
}
void BM_Startup(benchmark::State& state, const char* display) {
    startup(state, display);
}
void BM_StartupToMenu(benchmark::State& state, const char* display) {
    startupToMenu(state, display);
}
void BM_Exit(benchmark::State& state, const char* display) {
    exitTime(state, display);
}

BENCHMARK_CAPTURE(BM_TerminalFrame, cells_search, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TerminalFrame, cells_record, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TerminalFrame, braille_search, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TerminalFrame, braille_record, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerminalPacedFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, headless, "headless")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, terminal, "terminal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Startup, window, "sdl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToMenu, window, "sdl")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exit, headless, "headless")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exit, window, "sdl")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
