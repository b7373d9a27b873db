// The data directory: named by the environment variable CELOVINE, else the
// current directory, or for an installed program started where there is no
// data, the per-user data directory; always ending in the path separator.
#pragma once

#include <string>

// Where a program's data files are: the data directory and the star and
// comet catalogues in it.
struct DataPaths {
    std::string directory;  // ends in the path separator
    std::string starFile;   // directory + "starfile"; empty: no stars are read
    std::string cometFile;  // directory + "cometfil"
};

// The paths of the catalogues in a data directory.
DataPaths dataPathsIn(const std::string& directory);

// Fills path from the environment list ("NAME=value" entries, null-ended).
// A named directory becomes the current directory; when it cannot be entered
// the user is told and waits for a key, and the path is kept.
void findDataDirectory(char** environment, std::string& path);
