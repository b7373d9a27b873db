// Runs the whole program headless on arbitrary input scripts: start-up, the
// main menu, the forms and every display the script's keys, clicks and
// motion reach, until the script's quit or its end. A run must end by
// itself (the fuzzer's time limit catches one that never does) and clean.
//
// Each line of the input that the script parser takes is kept, within
// bounds that keep one run short: at most 64 commands and 200 key presses,
// a type command of at most 64 characters, and at most three seconds of
// waits in all (the program's simulated time). snap and dump write into the
// run's own folder whatever file the line names; lines the parser refuses
// are left out, so that the rest runs.
//
// The program ends through the platform's exit hook, which throws back to
// this target; the platform is then stopped and the graphics device closed
// as the end of the process would, so that the next run starts as a fresh
// process does. The run's data folder (links to the shipped data), its HOME
// and the files it writes lie in a folder of its own under /tmp. Standard
// output and standard error are pointed at /dev/null around each run (the
// fuzzer's and the sanitizers' reports do not go through these streams).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/mouse_driver.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/script.h"
#include "shell/session.h"
#include "shell/startup.h"

namespace {

constexpr size_t kMostCommands = 64;
constexpr int kMostPresses = 200;
constexpr size_t kMostTypedCharacters = 64;
constexpr unsigned kMostWaitMs = 3000;

// What the kept lines have used of the bounds.
struct ScriptBudget {
    size_t commands = 0;
    int presses = 0;
    unsigned waitMs = 0;
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The line within the budget's bounds, or "" when none of it can be kept.
std::string boundedLine(const std::string& line, const plat::script::Command& c, const std::string& folder,
                        ScriptBudget& budget) {
    using plat::script::Op;
    const std::vector<std::string> w = words(line);
    switch (c.op) {
        case Op::Key: {
            const int count = std::min(c.count, kMostPresses - budget.presses);
            budget.presses += count;
            return count > 0 ? "key " + w[1] + " " + std::to_string(count) : "";
        }
        case Op::Type: {
            const size_t start = line.find(w[0]) + w[0].size() + 1;
            const std::string typed = line.substr(0, start + kMostTypedCharacters);
            budget.presses += static_cast<int>(std::min(c.presses.size(), kMostTypedCharacters));
            return budget.presses <= kMostPresses ? typed : "";
        }
        case Op::Wait: {
            const unsigned ms = std::min(c.waitMs, kMostWaitMs - budget.waitMs);
            budget.waitMs += ms;
            return "wait " + std::to_string(ms);
        }
        case Op::Snap:
            return "snap " + folder + "snap.png";
        case Op::Dump:
            return "dump " + folder + "dump.txt";
        default:
            return line;
    }
}

// The script the run is given: the input's lines the parser takes, bounded.
std::string boundedScript(const uint8_t* data, size_t size, const std::string& folder) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScriptBudget budget;
    std::string script;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line) && budget.commands < kMostCommands;) {
        plat::script::Command command;
        std::string error;
        if (!plat::script::parseLine(line, command, error) || command.op == plat::script::Op::None) continue;
        const std::string kept = boundedLine(line, command, folder, budget);
        plat::script::Command check;
        if (kept.empty() || !plat::script::parseLine(kept, check, error)) continue;
        script += kept + "\n";
        ++budget.commands;
    }
    return script;
}

std::string runFolder;  // removed when the fuzzer ends

void removeRunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(runFolder, ignored);
}

// The run's folder: the shipped data linked in, the script and what the
// program writes; made once for this process.
std::string makeRunFolder() {
    const std::string folder = "/tmp/celovine_script_run_fuzz_" + std::to_string(getpid()) + "/";
    runFolder = folder;
    std::atexit(removeRunFolder);
    std::error_code error;
    std::filesystem::create_directories(folder + "data", error);
    for (const auto& entry : std::filesystem::directory_iterator(CELOVINE_SOURCE_DIR "/data", error))
        std::filesystem::create_symlink(entry.path(), folder + "data/" + entry.path().filename().string(),
                                        error);
    if (error) return "";
    setenv("CELOVINE_DISPLAY", "headless", 1);
    setenv("CELOVINE", (folder + "data").c_str(), 1);
    setenv("HOME", folder.c_str(), 1);
    setenv("CELOVINE_CLOCK", "1994-06-15 21:30:00", 1);
    setenv("CELOVINE_SCRIPT", (folder + "script.txt").c_str(), 1);
    for (const char* name : {"CELOVINE_TRACE", "CELOVINE_PRINTER", "CELOVINE_PACE", "CELOVINE_TZ"})
        unsetenv(name);
    return folder;
}

FILE* quiet() {
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

struct ProgramEnded {
    int status;
};

void endRun(int status) {
    throw ProgramEnded{status};
}

// The state a fresh process starts with, where the run before left its own.
void freshProcess() {
    if (plat::gfx::isOpen()) plat::gfx::close();
    plat::stopPlatform();
    plat::mouse::resetDriver();
}

// The program's entry on the headless backend, with the star catalogue held
// to its 400 brightest stars so that each display's pass is short.
void runProgram() {
    char program[] = "celovine";
    char stars[] = "-x400";
    char* arguments[] = {program, stars, nullptr};
    if (!plat::startPlatform()) return;
    Session session;
    try {
        startProgram(session, 2, arguments);
        runMainLoop(session);
    } catch (const ProgramEnded&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = makeRunFolder();
    static const std::filesystem::path startFolder = std::filesystem::current_path();
    if (folder.empty() || size > 16384) return 0;
    std::FILE* file = std::fopen((folder + "script.txt").c_str(), "w");
    if (file == nullptr) return 0;
    const std::string script = boundedScript(data, size, folder);
    std::fwrite(script.data(), 1, script.size(), file);
    std::fclose(file);
    plat::process::setExitHookForTest(endRun);
    freshProcess();
    FILE* const out = stdout;
    FILE* const err = stderr;
    stdout = quiet();
    stderr = quiet();
    runProgram();
    stdout = out;
    stderr = err;
    freshProcess();
    // The program works in its data folder; the fuzzer's own paths are
    // relative to the folder it was started in.
    std::error_code ignored;
    std::filesystem::current_path(startFolder, ignored);
    return 0;
}
