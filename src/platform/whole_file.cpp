// Replacement of a file through a unique temporary file and a rename.
#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backends/backend.h"

namespace plat {

namespace {

constexpr const char* kTempSuffix = ".XXXXXX";
constexpr size_t kTempSuffixChars = 7;
constexpr size_t kLongestName = NAME_MAX;  // bytes of one name in a folder
// The longest a FIFO or device written in place may take no bytes (or, for
// a FIFO, have no reader) before the write is given up.
constexpr int kInPlaceWaitMs = 30000;
constexpr int kReaderRetryMs = 20;

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file's pattern: the target's name with the suffix, the name
// cut so that the whole stays within one folder entry's limit (a target of
// 249 to 255 bytes has room for no suffix of its own).
std::string temporaryPattern(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t room = kLongestName - kTempSuffixChars;
    const size_t nameChars = std::min(path.size() - nameStart, room);
    return path.substr(0, nameStart + nameChars) + kTempSuffix;
}

// The temporary file being written, for the signal handlers: a fixed buffer
// so that they touch no allocation.
char pendingTemp[PATH_MAX + 1];
std::atomic<bool> pendingSet{false};
struct sigaction previousActions[NSIG];
constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

void notePending(const std::string& tempPath) {
    pendingSet.store(false);
    if (tempPath.size() > PATH_MAX) return;
    std::memcpy(pendingTemp, tempPath.c_str(), tempPath.size() + 1);
    pendingSet.store(true);
}

void clearPending() {
    pendingSet.store(false);
}

// Removes the temporary file being written, then lets the handler that was
// there before (the default one ends the process) take the signal.
void onEndingSignal(int signal) {
    if (pendingSet.exchange(false)) ::unlink(pendingTemp);
    sigaction(signal, &previousActions[signal], nullptr);
    raise(signal);
}

// The mode the new file gets: that of the file it replaces, else what a
// plain create would give under the process's mask.
mode_t replacementMode(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
    // umask can be read only by setting it, so it is set to 0 and put back at once; a mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself last through a crash.
void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

void sleepMs(int milliseconds) {
    const timespec pause{0, static_cast<long>(milliseconds) * 1000000L};
    nanosleep(&pause, nullptr);
}

// Opens a FIFO or device without blocking in the open; a FIFO that has no
// reader yet is tried again until one comes, at most kInPlaceWaitMs.
int openInPlace(const std::string& path) {
    for (int waitedMs = 0;; waitedMs += kReaderRetryMs) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO || waitedMs >= kInPlaceWaitMs) return fd;
        sleepMs(kReaderRetryMs);
    }
}

// Waits until fd takes more bytes, at most kInPlaceWaitMs.
bool waitWritable(int fd) {
    pollfd watched{fd, POLLOUT, 0};
    int ready = 0;
    while ((ready = ::poll(&watched, 1, kInPlaceWaitMs)) < 0 && errno == EINTR) {
    }
    if (ready == 0) errno = ETIMEDOUT;
    return ready > 0 && (watched.revents & POLLOUT) != 0;
}

// Writes everything to fd, waiting while a slow reader catches up; a reader
// that leaves makes the write fail (SIGPIPE is held back and taken) instead
// of ending the process.
bool writeAllTo(int fd, const char* bytes, size_t size) {
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool ok = true;
    while (ok && size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable(fd)) continue;
        ok = n > 0;
        if (ok) {
            bytes += n;
            size -= static_cast<size_t>(n);
        }
    }
    const int saved = errno;
    if (!ok && saved == EPIPE) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = saved;
    return ok;
}

bool writeInPlace(const std::string& path, const void* data, size_t size, std::string& error) {
    const int fd = openInPlace(path);
    const bool ok = fd >= 0 && writeAllTo(fd, static_cast<const char*>(data), size);
    if (!ok) error = errno == ENXIO ? "no reader opened it" : std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

// The file a path stands for: a link to a regular file is followed, so that
// the file it names is replaced and the link stays; anything else is the
// path itself.
std::string replacedPath(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return path;
    char resolved[PATH_MAX + 1];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

}  // namespace

bool beginReplacement(const std::string& path, Replacement& out) {
    out = Replacement{};
    out.path = path;
    std::string name = temporaryPattern(path);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    out.tempPath = name;
    notePending(name);
    if (fchmod(fd, replacementMode(path)) != 0 || (out.file = fdopen(fd, "w")) == nullptr) {
        const int saved = errno;
        ::close(fd);
        ::unlink(out.tempPath.c_str());
        errno = saved;
        return false;
    }
    return true;
}

namespace {

// While a batch of files is written the syncs wait for its end, where one
// sync of each file system written makes them all last together.
bool batchSyncs = false;
std::vector<std::string> batchFolders;

void syncFolderOrDefer(const std::string& path) {
    if (!batchSyncs) return syncFolder(path);
    const std::string folder = folderOf(path);
    if (std::find(batchFolders.begin(), batchFolders.end(), folder) == batchFolders.end())
        batchFolders.push_back(folder);
}

}  // namespace

void beginSyncBatch() {
    batchSyncs = true;
}

bool endSyncBatch() {
    batchSyncs = false;
    bool ok = true;
    for (const std::string& folder : batchFolders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = fd >= 0 && syncfs(fd) == 0 && ok;
        if (fd >= 0) ::close(fd);
    }
    batchFolders.clear();
    return ok;
}

bool commitReplacement(Replacement& replacement) {
    if (replacement.file == nullptr) return false;
    bool ok = std::fflush(replacement.file) == 0 && (batchSyncs || fsync(fileno(replacement.file)) == 0);
    ok = std::fclose(replacement.file) == 0 && ok;
    replacement.file = nullptr;
    ok = ok && std::rename(replacement.tempPath.c_str(), replacement.path.c_str()) == 0;
    const int saved = errno;
    clearPending();
    if (!ok) {
        ::unlink(replacement.tempPath.c_str());
    } else {
        syncFolderOrDefer(replacement.path);
        const backend::Backend* running = backend::active();
        if (running != nullptr && running->fileWritten != nullptr)
            running->fileWritten(replacement.path.c_str());
    }
    errno = saved;
    return ok;
}

void abandonReplacement(Replacement& replacement) {
    if (replacement.file != nullptr) std::fclose(replacement.file);
    replacement.file = nullptr;
    if (!replacement.tempPath.empty()) ::unlink(replacement.tempPath.c_str());
    clearPending();
}

void removeTemporaryFileOnSignals() {
    for (int signal : kCleanedSignals) {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &previousActions[signal]);
    }
}

// A temporary name of the pattern: the cut name, a dot and six characters
// that mkostemp uses.
bool temporaryOf(const std::string& stem, const char* entry) {
    const size_t length = std::strlen(entry);
    if (length != stem.size() + kTempSuffixChars || std::strncmp(entry, stem.c_str(), stem.size()) != 0 ||
        entry[stem.size()] != '.')
        return false;
    for (const char* c = entry + stem.size() + 1; *c != '\0'; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    return true;
}

void removeStaleTemporaries(const std::string& path, int olderThanSeconds) {
    const std::string pattern = temporaryPattern(path);
    const size_t slash = pattern.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem = pattern.substr(nameStart, pattern.size() - kTempSuffixChars - nameStart);
    const std::string folder = folderOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporaryOf(stem, entry->d_name)) continue;
        const std::string candidate = folder + "/" + entry->d_name;
        struct stat status {};
        if (lstat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::getuid() && now - status.st_mtime > olderThanSeconds)
            ::unlink(candidate.c_str());
    }
    ::closedir(dir);
}

bool canCreateBeside(const std::string& path) {
    Replacement probe;
    if (!beginReplacement(path, probe)) return false;
    abandonReplacement(probe);
    return true;
}

bool writeWholeFile(const std::string& target, const void* data, size_t size, std::string& error) {
    struct stat status {};
    if (stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return writeInPlace(target, data, size, error);
    const std::string path = replacedPath(target);
    Replacement replacement;
    if (!beginReplacement(path, replacement)) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(data, 1, size, replacement.file) == size;
    if (!written) {
        error = "write failed";
        abandonReplacement(replacement);
        return false;
    }
    if (!commitReplacement(replacement)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace plat
