// The services that need POSIX signal and terminal calls: the SIGINT handler
// and the interactive shell on the controlling terminal.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backends/backend.h"

namespace plat::backend {

namespace {

void (*interruptCallback)() = nullptr;

void onInterruptSignal(int) {
    if (interruptCallback != nullptr) interruptCallback();
}

// Runs the shell in a child with the terminal as its standard streams and
// waits for it, with the program itself deaf to SIGINT and SIGQUIT meanwhile.
void runShellOn(int tty, const char* shell) {
    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        dup2(tty, STDIN_FILENO);
        dup2(tty, STDOUT_FILENO);
        dup2(tty, STDERR_FILENO);
        if (tty > STDERR_FILENO) close(tty);
        execlp(shell, shell, static_cast<char*>(nullptr));  // a bare name is looked up on PATH
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
}

}  // namespace

int silenceStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return -1;
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    return saved;
}

void restoreStandardError(int saved) {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

void installInterruptHandler(void (*onInterrupt)()) {
    interruptCallback = onInterrupt;
    struct sigaction action {};
    action.sa_handler = onInterruptSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool runShellOnTerminal(const char* shellPath, const Backend* running) {
    const char* shell = (shellPath == nullptr || *shellPath == '\0') ? "/bin/sh" : shellPath;
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0) return false;
    termios saved{};
    const bool haveModes = tcgetattr(tty, &saved) == 0;
    if (running != nullptr && running->suspend != nullptr) running->suspend();
    runShellOn(tty, shell);
    // Whatever the shell did to the terminal, it is left as we found it.
    if (haveModes) tcsetattr(tty, TCSANOW, &saved);
    if (running != nullptr && running->resume != nullptr) running->resume();
    ::close(tty);
    return true;
}

}  // namespace plat::backend
