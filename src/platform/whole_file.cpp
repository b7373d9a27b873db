// Replacement of a file through a unique temporary file and a rename.
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/backends/backend.h"

namespace plat {

namespace {

constexpr const char* kTempSuffix = ".XXXXXX";

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode the new file gets: that of the file it replaces, else what a
// plain create would give under the process's mask.
mode_t replacementMode(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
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

bool writeInPlace(const std::string& path, const void* data, size_t size, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    bool ok = fd >= 0;
    const auto* bytes = static_cast<const char*>(data);
    while (ok && size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            bytes += n;
            size -= static_cast<size_t>(n);
        }
    }
    if (!ok) error = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

}  // namespace

bool beginReplacement(const std::string& path, Replacement& out) {
    out = Replacement{};
    out.path = path;
    std::string name = path + kTempSuffix;
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    out.tempPath = name;
    if (fchmod(fd, replacementMode(path)) != 0 || (out.file = fdopen(fd, "w")) == nullptr) {
        const int saved = errno;
        ::close(fd);
        ::unlink(out.tempPath.c_str());
        errno = saved;
        return false;
    }
    return true;
}

bool commitReplacement(Replacement& replacement) {
    if (replacement.file == nullptr) return false;
    bool ok = std::fflush(replacement.file) == 0 && fsync(fileno(replacement.file)) == 0;
    ok = std::fclose(replacement.file) == 0 && ok;
    replacement.file = nullptr;
    ok = ok && std::rename(replacement.tempPath.c_str(), replacement.path.c_str()) == 0;
    const int saved = errno;
    if (!ok) {
        ::unlink(replacement.tempPath.c_str());
    } else {
        syncFolder(replacement.path);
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
}

bool canCreateBeside(const std::string& path) {
    Replacement probe;
    if (!beginReplacement(path, probe)) return false;
    abandonReplacement(probe);
    return true;
}

bool writeWholeFile(const std::string& path, const void* data, size_t size, std::string& error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode) &&
        !S_ISDIR(status.st_mode))
        return writeInPlace(path, data, size, error);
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
