// The printer channel. CELOVINE_PRINTER names a file or device, opened for
// appending, or "|command", a command run by /bin/sh that reads the job on its
// standard input; without it jobs are appended to "celovine.prn" in the
// current directory. A job opens the channel at its first byte and closes it
// at endJob. A channel that cannot be opened or written answers with the
// time-out bit, as a printer that does not answer would; no open or write
// waits without end. A command's own output goes nowhere (it must not land
// on the program's screen); a command that does not take the whole job or
// does not end with status 0 makes the job a failure, which endJob reports.
#include "platform/printer.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/process.h"
#include "platform/trace.h"

extern char** environ;

namespace plat::printer {

namespace {

constexpr const char* kDefaultFile = "celovine.prn";
constexpr size_t kFlushBytes = 4096;
// The longest a write waits for a file or device that takes no more bytes.
constexpr int kWriteWaitMs = 2000;
// The longest the end of a job waits for the print command to end.
constexpr int kCommandWaitMs = 10000;
constexpr int kCommandPollMs = 10;

struct Channel {
    int fd = -1;
    pid_t child = -1;  // the command reading a piped job
    bool failed = false;
    bool inJob = false;
    bool openFailed = false;     // the last attempt to open the channel failed
    bool commandBroken = false;  // the command stopped reading: the rest of the job is dropped
    size_t sentBytes = 0;        // taken by the channel in this job
    std::string filePath;        // the file the job goes to ("" for a command)
    std::vector<uint8_t> pending;
};

Channel channel;

// Opened without blocking: a FIFO with no reader (or a device that is not
// ready) refuses at once, as a printer that does not answer, instead of
// holding the program in the open. extraFlags adds O_NOFOLLOW for the
// default file, so that a link planted in the data folder cannot redirect
// the print.
bool openFile(const char* path, int extraFlags) {
    channel.fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | extraFlags, 0666);
    if (channel.fd >= 0) channel.filePath = path;
    return channel.fd >= 0;
}

// Waits until the channel takes more bytes, at most kWriteWaitMs; false when
// it still does not (a reader that stopped reading, a printer that is stuck).
bool waitWritable() {
    pollfd watched{channel.fd, POLLOUT, 0};
    int ready = 0;
    while ((ready = ::poll(&watched, 1, kWriteWaitMs)) < 0 && errno == EINTR) {
    }
    return ready > 0 && (watched.revents & POLLOUT) != 0;
}

bool openPipe(const char* command) {
    if (*command == '\0') return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // What the shell or the command says ("lp: not found", a job number) would
    // be written over the program's screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The command runs where the user started the program, as its file names expect.
    const std::string& folder = process::startDirectory();
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char shell[] = "/bin/sh", dashC[] = "-c";
    std::string text(command);
    char* argv[] = {shell, dashC, text.data(), nullptr};
    // A group of its own, so that a command that is ended takes the programs
    // it started with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, shell, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        return false;
    }
    channel.fd = fds[1];
    channel.child = pid;
    return true;
}

// The default file lies in the current directory (the data folder, where
// the program works); a file named in the setting is taken from the folder
// the program was started in, as the user gave it there.
bool openChannel() {
    const char* setting = process::getEnv("CELOVINE_PRINTER");
    if (setting == nullptr || *setting == '\0') return openFile(kDefaultFile, O_NOFOLLOW);
    if (*setting == '|') return openPipe(setting + 1);
    return openFile(process::fromStartDirectory(setting).c_str(), 0);
}

// Writes with SIGPIPE held back, so that a command that has ended makes the
// write fail instead of ending the program; a SIGPIPE raised here is taken.
bool writeAll(const uint8_t* data, size_t count) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool ok = true;
    while (count > 0) {
        const ssize_t n = ::write(channel.fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable()) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        count -= static_cast<size_t>(n);
    }
    if (!ok && errno == EPIPE) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

bool closeChannel();

void sleepMs(int milliseconds) {
    const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

// Waits for the print command to end, on the wall clock, at most
// kCommandWaitMs, and no longer once a break (Ctrl-C) is pending: a command
// that takes no notice of its input ('sleep 20') must not freeze the
// program. One still running then is ended and counts as a failure. True
// when it ended by itself with status 0.
bool commandEnded(pid_t child) {
    int status = 0;
    pid_t ended = 0;
    for (int waitedMs = 0; waitedMs < kCommandWaitMs && !process::breakPending();
         waitedMs += kCommandPollMs) {
        while ((ended = ::waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (ended != 0) return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        sleepMs(kCommandPollMs);
    }
    ::kill(-child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

// A file that fails before it has taken anything is closed and opened afresh
// at the next byte; one that fails later drops the rest of the job. A command
// that stops reading takes no more of the job, which goes on unsent so that
// the job's end (endJob) reports it, however soon the command ended.
void flush() {
    if (channel.pending.empty() || channel.fd < 0) return;
    if (writeAll(channel.pending.data(), channel.pending.size())) {
        channel.sentBytes += channel.pending.size();
    } else if (channel.child > 0) {
        channel.commandBroken = true;
        ::close(channel.fd);
        channel.fd = -1;
    } else if (channel.sentBytes == 0) {
        closeChannel();
        channel.openFailed = true;
    } else {
        channel.failed = true;
    }
    channel.pending.clear();
}

// Closes the channel; for a command, waits for it and tells whether it
// ended with status 0 (true for a file).
bool closeChannel() {
    if (channel.fd >= 0) ::close(channel.fd);
    channel.fd = -1;
    const bool succeeded = channel.child <= 0 || commandEnded(channel.child);
    channel.child = -1;
    return succeeded;
}

uint8_t currentStatus() {
    return channel.failed || channel.openFailed ? kTimeout : static_cast<uint8_t>(kSelected | kNotBusy);
}

}  // namespace

uint8_t sendByte(uint8_t byte) {
    channel.inJob = true;
    if (channel.commandBroken) return currentStatus();
    if (channel.fd < 0 && !channel.failed) {
        // A channel that could not be opened is tried again at the next byte,
        // as a printer that is switched on later answers again.
        channel.openFailed = !openChannel();
        if (channel.openFailed) return kTimeout;
    }
    if (channel.failed) return kTimeout;
    channel.pending.push_back(byte);
    // The first byte of a job goes out at once, so that a dead channel shows
    // before the job goes on.
    if (channel.pending.size() >= kFlushBytes || channel.sentBytes == 0) flush();
    return currentStatus();
}

uint8_t status() {
    return currentStatus();
}

bool endJob() {
    if (!channel.inJob) return true;
    flush();
    const bool commandSucceeded = closeChannel();
    const bool taken = !channel.failed && !channel.openFailed && !channel.commandBroken && commandSucceeded;
    // A command that failed printed nothing, whatever it read first.
    const bool commandFailed = channel.commandBroken || !commandSucceeded;
    trace::event("print\t%zu", commandFailed ? size_t{0} : channel.sentBytes);
    const backend::Backend* running = backend::active();
    if (taken && !channel.filePath.empty() && running != nullptr && running->printed != nullptr)
        running->printed(channel.filePath.c_str(), channel.sentBytes);
    channel = Channel{};
    return taken;
}

}  // namespace plat::printer
