// Opening of data files for reading: only a regular file is taken. A FIFO
// or a device named as a data file (or a link to one) would block the open
// or the reads forever, or feed endless bytes; it counts as missing.
#pragma once

#include <cstdio>

namespace plat {

enum class OpenResult { Opened, Missing, Unreadable };

// Opens path for reading with the stdio mode ("r" or "rb"). Missing: there
// is no such file, or it is not a regular file (a folder, a FIFO, a device);
// Unreadable: a regular file that the process may not read. The open itself
// never waits for a writer.
std::FILE* openRegularFile(const char* path, const char* mode, OpenResult* result = nullptr);

}  // namespace plat
