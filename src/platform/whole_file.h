// Files written whole or not at all. The new content goes to a temporary file
// of a unique name beside the target (created exclusively, so a link planted
// at any name cannot redirect the write), is flushed and synced, and then
// renamed over the target in one step: a reader sees the old file or the new
// one, never a part, and two writers never share a temporary file.
#pragma once

#include <cstdio>
#include <string>

namespace plat {

struct Replacement {
    std::string path;      // the file to replace
    std::string tempPath;  // the temporary file beside it
    std::FILE* file = nullptr;
};

// Creates the temporary file for path; false (errno set) when none can be
// created in its folder.
bool beginReplacement(const std::string& path, Replacement& out);
// Flushes and syncs what was written, then renames it over the target.
// False when any step failed; the temporary file is then removed and the
// target stays as it was.
bool commitReplacement(Replacement& replacement);
// Removes the temporary file without touching the target.
void abandonReplacement(Replacement& replacement);
// True when a file can be created beside path (tried with a temporary file
// that is removed at once), so that a caller can refuse early.
bool canCreateBeside(const std::string& path);

// A batch of files (a series of charts): between the two calls the files are
// still written whole, but made to last through a crash of the system only at
// the end, by one sync of each file system written, rather than one by one.
// endSyncBatch is false when a sync failed.
void beginSyncBatch();
bool endSyncBatch();

// Writes size bytes as the whole new content of path. A path that names a
// device, a FIFO or a socket (itself or through links) is written in place,
// as there is nothing to replace there: a FIFO's reader may open it late and
// read slowly, each wait bounded at 30 seconds. A link to a regular file
// has that file replaced and stays a link. False with error set on failure.
bool writeWholeFile(const std::string& path, const void* data, size_t size, std::string& error);

// From now on SIGTERM, SIGINT, SIGHUP and SIGQUIT remove the temporary file
// being written before the signal takes its course.
void removeTemporaryFileOnSignals();
// Removes temporary files of path's pattern left in its folder by a run
// that was killed, when older than the given age and our own.
void removeStaleTemporaries(const std::string& path, int olderThanSeconds);

}  // namespace plat
