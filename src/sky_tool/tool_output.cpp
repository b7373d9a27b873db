/*
 * The single entry point creates a uniquely named sibling of the target, fills it, gives it
 * ordinary permissions, syncs, closes and renames it. Keeping both names in one folder keeps the
 * rename on one file system, where it replaces the target in one step. If creating, writing,
 * syncing, closing or renaming fails, the caller gets false and a message.
 */
#include "sky_tool/tool_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A write may take fewer bytes than asked, so the loop resumes after those already taken.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; the chart gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(name.data(), path.c_str()) == 0) return true;
    error = "cannot write '" + path + "': " + std::strerror(ok ? errno : writeErrno);
    std::remove(name.data());
    return false;
}
