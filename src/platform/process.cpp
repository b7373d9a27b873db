// Process services over POSIX: environment, directories, the interactive
// shell on the controlling terminal, the break flag and the process's end.
#include "platform/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backends/backend.h"
#include "platform/platform.h"

extern char** environ;

namespace plat::process {

namespace {

// Breaks requested and not yet handed to the hook. The signal handler only
// adds to this lock-free counter.
std::atomic<int> pendingBreaks{0};
static_assert(std::atomic<int>::is_always_lock_free);
BreakHook breakHook = nullptr;
ExitHook exitHook = nullptr;
// Set once an end has begun with its status decided (beginExit).
bool exitStatusFixed = false;
int fixedExitStatus = 0;
bool shuttingDown = false;  // exitProcess is ending the process

constexpr int kStatusOnBreakWithoutHook = 130;  // the shell's convention for SIGINT

std::string readCurrentDirectory() {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
    return buffer;
}

// Captured before main runs, before the program changes into its data folder.
const std::string initialDirectory = readCurrentDirectory();

}  // namespace

const char* getEnv(const char* name) {
    return name == nullptr ? nullptr : std::getenv(name);
}

bool setEnv(const char* name, const char* value) {
    if (name == nullptr || *name == '\0' || std::strchr(name, '=') != nullptr || value == nullptr)
        return false;
    return ::setenv(name, value, 1) == 0;
}

char** environment() {
    return environ;
}

std::string currentDirectory() {
    return readCurrentDirectory();
}

bool changeDirectory(const char* path, std::string& errorText) {
    if (path == nullptr || ::chdir(path) != 0) {
        errorText = std::strerror(path == nullptr ? EINVAL : errno);
        return false;
    }
    errorText.clear();
    return true;
}

const std::string& startDirectory() {
    return initialDirectory;
}

std::string fromStartDirectory(const std::string& path) {
    if (path.empty() || path[0] == '/' || initialDirectory.empty()) return path;
    return initialDirectory + "/" + path;
}

bool standardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

namespace {

bool runnable(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string missingShellProgram() {
    const char* shell = getEnv("SHELL");
    if (shell == nullptr || *shell == '\0') return "";
    const std::string name = shell;
    if (name.find('/') != std::string::npos) return runnable(name) ? "" : name;
    const char* path = getEnv("PATH");
    std::string folders = path != nullptr ? path : "";
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (runnable(folder + "/" + name)) return "";
        start = end + 1;
    }
    return name;
}

bool runInteractiveShell() {
    const backend::Backend* running = backend::active();
    if (running != nullptr && !running->shellAllowed) return false;
    return backend::runShellOnTerminal(getEnv("SHELL"), running);
}

void setBreakHook(BreakHook hook) {
    breakHook = hook;
}

void requestBreak() {
    pendingBreaks.fetch_add(1, std::memory_order_relaxed);
}

bool breakPending() {
    return pendingBreaks.load(std::memory_order_relaxed) > 0;
}

void pollBreak() {
    // Take one request at a time; the hook's own polls see any that follow.
    int pending = pendingBreaks.load(std::memory_order_relaxed);
    while (pending > 0 && !pendingBreaks.compare_exchange_weak(pending, pending - 1)) {
    }
    if (pending <= 0) return;
    if (exitStatusFixed) exitProcess(fixedExitStatus);  // a break while ending only hastens the end
    if (breakHook == nullptr) exitProcess(kStatusOnBreakWithoutHook);
    breakHook();
}

void forgetBreaks() {
    pendingBreaks.store(0, std::memory_order_relaxed);
}

void installBreakSignal() {
    backend::installInterruptHandler(requestBreak);
}

void beginExit(int status) {
    if (exitStatusFixed) return;  // the first decision stands
    exitStatusFixed = true;
    fixedExitStatus = status;
}

bool exitBegun() {
    return exitStatusFixed;
}

void setExitHookForTest(ExitHook hook) {
    exitHook = hook;
}

bool processEnding() {
    return shuttingDown;
}

void exitProcess(int status) {
    if (exitStatusFixed) status = fixedExitStatus;
    if (exitHook != nullptr) {
        exitStatusFixed = false;  // the caught end is over: the next run decides afresh
        exitHook(status);
    }
    shuttingDown = true;
    const backend::Backend* ending = backend::active();
    stopPlatform();
    std::fflush(nullptr);
    if (ending != nullptr && ending->end != nullptr) ending->end(status & 0xFF);
    std::exit(status & 0xFF);
}

}  // namespace plat::process
