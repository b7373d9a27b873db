// Raw mode, the alternate screen and mouse reports, and their undoing from
// wherever the program ends. The signal handlers use only async-signal-safe
// calls (write, tcsetattr, sigaction, raise) on state prepared beforehand.
#include "platform/backends/terminal/terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace plat::term {

namespace {

// The screen of our own, no cursor, no line wrapping (the last cell of the
// screen must not scroll it), and the SGR mouse reports with all motion.
constexpr char kTakeSequence[] =
    "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1000h\x1b[?1003h\x1b[?1006h\x1b[0m\x1b[2J";
constexpr char kGiveBackSequence[] =
    "\x1b[?1006l\x1b[?1003l\x1b[?1000l\x1b[0m\x1b[0 q\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kEndingSignals[] = {SIGABRT, SIGTERM, SIGHUP, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};

int inputFd = -1, outputFd = -1;
termios savedModes{};
termios rawModes{};
std::atomic<bool> taken{false};
std::atomic<bool> screenEntered{false};  // the take sequence was sent and not undone
// Standard error while it is the terminal: held in a memory file while the
// terminal is taken (its lines would break into the screen and vanish with
// the alternate screen) and written out when the terminal is given back.
int heldErrorFd = -1, terminalErrorFd = -1;
std::atomic<bool> errorHeld{false};
std::atomic<bool> heldBytesWritten{false};  // something held was written out since the start
std::atomic<bool> redrawRequested{false};
bool handlersInstalled = false;
struct sigaction previousActions[NSIG];

void writeRaw(const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(outputFd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}

void holdStandardError() {
    if (heldErrorFd < 0 || errorHeld.exchange(true)) return;
    dup2(heldErrorFd, STDERR_FILENO);
}

// Standard error back on the terminal, with what it was given meanwhile.
void releaseStandardError() {
    if (!errorHeld.exchange(false)) return;
    dup2(terminalErrorFd, STDERR_FILENO);
    char buffer[4096];
    off_t at = 0;
    ssize_t got = 0;
    while ((got = pread(heldErrorFd, buffer, sizeof buffer, at)) > 0) {
        at += got;
        const char* p = buffer;
        while (got > 0) {
            const ssize_t written = ::write(STDERR_FILENO, p, static_cast<size_t>(got));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            p += written;
            got -= written;
        }
    }
    if (at > 0) heldBytesWritten.store(true);
    // Emptied for the next time; the offset, which standard error shares,
    // goes back to the start too (else the next lines would follow a hole).
    const int emptied = ftruncate(heldErrorFd, 0);
    (void)emptied;  // a file that keeps its lines only repeats them later
    lseek(heldErrorFd, 0, SEEK_SET);
}

// The terminal as it was: safe from a signal handler.
void restoreModes() {
    if (!taken.exchange(false)) return;
    if (screenEntered.exchange(false)) writeRaw(kGiveBackSequence, sizeof kGiveBackSequence - 1);
    tcsetattr(inputFd, TCSANOW, &savedModes);
    releaseStandardError();
}

void applyRawModes() {
    tcsetattr(inputFd, TCSANOW, &rawModes);
    taken.store(true);
    holdStandardError();
}

void enterScreen() {
    writeRaw(kTakeSequence, sizeof kTakeSequence - 1);
    screenEntered.store(true);
}

// A fault: the terminal back, then the handler that was there before gets
// the fault when the instruction runs again (the default one ends the
// process); a fault signal sent by a process is raised again instead.
void onFault(int signal, siginfo_t* info, void*) {
    restoreModes();
    sigaction(signal, &previousActions[signal], nullptr);
    if (info == nullptr || info->si_code <= 0) raise(signal);
}

void onEndingSignal(int signal) {
    restoreModes();
    sigaction(signal, &previousActions[signal], nullptr);
    raise(signal);
}

// A stop: the terminal back while stopped, taken again on continuing.
void onStop(int) {
    const bool wasTaken = taken.load();
    restoreModes();
    signal(SIGTSTP, SIG_DFL);
    // The stop is blocked while its handler runs: unblocked, it stops us here.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    // Continued.
    struct sigaction again {};
    again.sa_handler = onStop;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (wasTaken) {
        applyRawModes();
        enterScreen();
    }
    redrawRequested.store(true);
}

void onResize(int) {
    redrawRequested.store(true);
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, &previousActions[signal]);
}

void installFault(int signal) {
    struct sigaction action {};
    action.sa_sigaction = onFault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(signal, &action, &previousActions[signal]);
}

void restoreAtExit() {
    restoreModes();
}

void installHandlers() {
    if (handlersInstalled) return;
    handlersInstalled = true;
    for (int s : kFaultSignals) installFault(s);
    for (int s : kEndingSignals) install(s, onEndingSignal, SA_NODEFER);
    install(SIGTSTP, onStop, SA_RESTART);
    install(SIGWINCH, onResize, SA_RESTART);
    std::atexit(restoreAtExit);
}

// Standard error is held only when it is the same terminal as the output.
void prepareErrorHolding(int outFd) {
    struct stat error {
    }, output{};
    if (heldErrorFd >= 0 || fstat(STDERR_FILENO, &error) != 0 || fstat(outFd, &output) != 0) return;
    if (!S_ISCHR(error.st_mode) || error.st_rdev != output.st_rdev) return;
    const int held = memfd_create("celovine-stderr", MFD_CLOEXEC);
    if (held < 0) return;
    terminalErrorFd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (terminalErrorFd < 0) {
        close(held);
        return;
    }
    heldErrorFd = held;
}

}  // namespace

bool takeTerminal(int inFd, int outFd, std::string& failure) {
    if (isatty(inFd) != 1 || isatty(outFd) != 1 || tcgetattr(inFd, &savedModes) != 0) {
        failure = "CELOVINE_DISPLAY=terminal: standard input and output are not both a terminal";
        return false;
    }
    inputFd = inFd;
    outputFd = outFd;
    rawModes = savedModes;
    rawModes.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    rawModes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    rawModes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    rawModes.c_cflag |= CS8;
    rawModes.c_cc[VMIN] = 0;  // reads return at once with what there is
    rawModes.c_cc[VTIME] = 0;
    installHandlers();
    prepareErrorHolding(outFd);
    applyRawModes();
    return true;
}

void enterTerminalScreen() {
    if (taken.load() && !screenEntered.load()) enterScreen();
}

void giveBackTerminal() {
    restoreModes();
}

void retakeTerminal() {
    // The modes to give back stay those from before the program took the terminal.
    if (inputFd < 0 || taken.load()) return;
    applyRawModes();
    enterScreen();
}

bool standardErrorWasGiven() {
    return heldBytesWritten.load();
}

bool terminalTaken() {
    return taken.load();
}

bool terminalSize(int& columns, int& rows, int& pixelWidth, int& pixelHeight) {
    winsize size{};
    if (outputFd < 0 || ioctl(outputFd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        columns = 80, rows = 25, pixelWidth = pixelHeight = 0;
        return false;
    }
    columns = size.ws_col;
    rows = size.ws_row;
    pixelWidth = size.ws_xpixel;
    pixelHeight = size.ws_ypixel;
    return true;
}

bool takeRedrawRequest() {
    return redrawRequested.exchange(false);
}

void writeTerminal(const std::string& text) {
    if (outputFd >= 0) writeRaw(text.data(), text.size());
}

bool waitForTerminalInput(int timeoutMs) {
    if (inputFd < 0) return false;
    pollfd fd{inputFd, POLLIN, 0};
    const int ready = ::poll(&fd, 1, timeoutMs);
    return ready > 0 && (fd.revents & POLLIN) != 0;
}

long readTerminal(char* buffer, unsigned long size) {
    if (inputFd < 0) return 0;
    const ssize_t got = ::read(inputFd, buffer, size);
    return got > 0 ? static_cast<long>(got) : 0;
}

}  // namespace plat::term
