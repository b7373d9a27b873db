// Data files opened without blocking and checked to be regular files.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

std::FILE* openRegularFile(const char* path, const char* mode, OpenResult* result) {
    OpenResult outcome = OpenResult::Missing;
    std::FILE* file = nullptr;
    // Non-blocking, so that a FIFO without a writer does not hold the open.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) outcome = OpenResult::Unreadable;
    } else if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
               (file = fdopen(fd, mode)) == nullptr) {
        ::close(fd);
        outcome = OpenResult::Unreadable;
    } else {
        outcome = OpenResult::Opened;
    }
    if (result != nullptr) *result = outcome;
    return file;
}

}  // namespace plat
