// Runs the built program in a child process for the hardening tests: the
// program beside the test executable, headless, in a scratch working folder
// with a scratch data folder, stopped when it runs past its time.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hardeningtest {

namespace fs = std::filesystem;

inline fs::path programPath() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "celovine";
}

inline fs::path repoData() {
    return fs::path(CELOVINE_SOURCE_DIR) / "data";
}

// A folder of this process's own under the temporary folder, emptied.
inline fs::path scratchFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("celovine_hardening_" + name + "_" + std::to_string(getpid()));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder;
}

// A data folder with links to the shipped catalogue, comet file and sounds.
inline void linkShippedData(const fs::path& folder) {
    for (const char* name :
         {"starfile", "cometfil", "celovine.voc", "success.voc", "failure.voc", "question.voc"})
        fs::create_symlink(repoData() / name, folder / name);
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

struct RunResult {
    int status = -1;        // the exit status, or -1 when it did not exit
    int signal = 0;         // the signal that ended it, if one did
    bool timedOut = false;  // stopped after its time
    double seconds = 0;
    std::string out, err;
};

using Environment = std::vector<std::pair<std::string, std::string>>;
// Writes script lines to the program's standard input as the run goes.
using InputDriver = std::function<void(std::FILE* toProgram)>;

// Runs the program with the given arguments and environment settings (added
// to the test's own environment, which gives CELOVINE_DISPLAY=headless) in
// the working folder. Its input is /dev/null, or with a driver a pipe that
// the driver writes (for CELOVINE_SCRIPT=-) before it is closed. A root
// test may run it as the user asUser (0: as itself).
inline RunResult runProgram(const fs::path& work, const std::vector<std::string>& args,
                            const Environment& env, double timeoutSeconds,
                            const InputDriver& driver = nullptr, uid_t asUser = 0) {
    const std::string program = programPath().string();
    const fs::path outPath = work / "stdout.txt", errPath = work / "stderr.txt";
    const auto start = std::chrono::steady_clock::now();
    int input[2] = {-1, -1};
    if (driver && pipe(input) != 0) return RunResult{};
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(work.c_str()) != 0) _exit(120);
        setenv("CELOVINE_DISPLAY", "headless", 1);
        unsetenv("CELOVINE_PRINTER");
        unsetenv("CELOVINE_PACE");
        unsetenv("CELOVINE_SCRIPT");
        unsetenv("CELOVINE_TRACE");
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        if (driver) close(input[1]);
        const int in = driver ? input[0] : open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(121);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // Another user than root, for whom file permissions do hold.
        if (asUser != 0 && (setgid(asUser) != 0 || setuid(asUser) != 0)) _exit(123);
        std::vector<char*> argv;
        std::vector<std::string> words = args;
        words.insert(words.begin(), program);
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(122);
    }
    RunResult result;
    if (child < 0) return result;
    if (driver) {
        signal(SIGPIPE, SIG_IGN);  // a program that has ended refuses further input
        close(input[0]);
        std::FILE* toProgram = fdopen(input[1], "w");
        driver(toProgram);
        std::fclose(toProgram);
    }
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done == child) break;
        if (result.seconds > timeoutSeconds) {
            result.timedOut = true;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

// Waits until the run has written a file (a dump its script asked for).
inline bool waitForFile(const fs::path& path, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The names of the temporary files a save leaves beside celovine.mnu (none
// when it ended as it should), links excepted.
inline std::string temporarySaveFiles(const fs::path& data) {
    std::string names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("celovine.mnu.", 0) == 0 && !entry.is_symlink()) names += name + " ";
    }
    return names;
}

// A test name made of a case label up to its first colon.
inline std::string caseName(const char* label) {
    std::string name;
    for (const char* p = label; *p != 0 && *p != ':'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// A sanitizer's report in the program's standard error.
inline bool sanitizerReported(const std::string& err) {
    return err.find("AddressSanitizer") != std::string::npos ||
           err.find("runtime error:") != std::string::npos || err.find("LeakSanitizer") != std::string::npos;
}

// Time limits stretch in the sanitized build, which runs several times slower.
inline double slowness() {
#if defined(__SANITIZE_ADDRESS__)
    return 6.0;
#else
    return 1.0;
#endif
}

}  // namespace hardeningtest
