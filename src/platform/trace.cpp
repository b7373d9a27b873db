// The event trace: CELOVINE_TRACE names a file (relative to the folder the
// program started in) that receives one line per event. Text is written as
// UTF-8 (the program's code page 437 converted), control characters other
// than the field separator as \xNN, so that every event stays one line.
#include "platform/trace.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cp437_text.h"
#include "platform/printable_text.h"
#include "platform/process.h"

namespace plat::trace {

namespace {

FILE* traceFile = nullptr;
bool opened = false;       // the setting has been looked at
bool writeFailed = false;  // a write has failed and been reported
std::string tracePath;

// How long the trace waits for a FIFO's reader, and how often it looks.
constexpr int kReaderWaitMs = 5000;
constexpr int kReaderRetryMs = 20;

// Opens the trace for writing, created or emptied as fopen's "w" does. A
// FIFO is opened without blocking: one with no reader yet is tried again
// for kReaderWaitMs (a Ctrl-C ends the wait), so that a reader started just
// after the program is found and one that never comes does not hold the
// start-up for ever. Once open, writes wait for the reader as before.
FILE* openTraceFile(const std::string& path) {
    int fd = -1;
    for (int waitedMs = 0;; waitedMs += kReaderRetryMs) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != ENXIO || waitedMs >= kReaderWaitMs || process::breakPending()) break;
        const timespec pause{0, kReaderRetryMs * 1000000L};
        nanosleep(&pause, nullptr);
    }
    if (fd < 0) return nullptr;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* opened = ::fdopen(fd, "w");
    if (opened == nullptr) ::close(fd);
    return opened;
}

// Opens the file CELOVINE_TRACE names, if any, saying so when it cannot.
void openSetting() {
    const char* name = process::getEnv("CELOVINE_TRACE");
    if (name == nullptr || *name == '\0') return;
    const std::string path = process::fromStartDirectory(name);
    tracePath = path;
    writeFailed = false;
    traceFile = openTraceFile(path);
    const bool noReader = traceFile == nullptr && errno == ENXIO;
    if (traceFile == nullptr)
        std::fprintf(stderr, "CELOVINE_TRACE: cannot write \"%s\"%s\n",
                     printableText(path, kShownSettingBytes).c_str(), noReader ? " (no reader came)" : "");
}

FILE* file() {
    if (!opened) {
        opened = true;
        openSetting();
    }
    return traceFile;
}

std::string lineText(const char* raw) {
    std::string line;
    for (const char* p = raw; *p != '\0'; ++p) {
        const auto code = static_cast<uint8_t>(*p);
        if (code >= 0x80) {
            cp437::appendCharacter(line, code);
        } else if (code < 0x20 && code != '\t') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            line += escape;
        } else {
            line += static_cast<char>(code);
        }
    }
    return line;
}

}  // namespace

void open() {
    opened = true;
    if (traceFile != nullptr) std::fclose(traceFile);
    traceFile = nullptr;
    openSetting();
}

void openNone() {
    opened = true;
    if (traceFile != nullptr) std::fclose(traceFile);
    traceFile = nullptr;
}

bool enabled() {
    return file() != nullptr;
}

void event(const char* format, ...) {
    FILE* out = file();
    if (out == nullptr) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string raw(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(raw.data(), raw.size() + 1, format, args);
    va_end(args);
    const std::string line = lineText(raw.c_str());
    bool written = std::fputs(line.c_str(), out) >= 0 && std::fputc('\n', out) != EOF;
    written = std::fflush(out) == 0 && written;  // the trace must survive any way the process ends
    // A trace that can no longer be written (a full disk) is reported once;
    // the run goes on, and later lines are still tried.
    if (!written && !writeFailed) {
        writeFailed = true;
        std::fprintf(stderr, "CELOVINE_TRACE: writing \"%s\" failed: %s\n",
                     printableText(tracePath, kShownSettingBytes).c_str(), std::strerror(errno));
    }
    if (!written) std::clearerr(out);
}

}  // namespace plat::trace
