// The data directory: named by the environment variable CELOVINE, else the
// current directory, or for an installed program started where there is no
// data, the per-user data directory; always ending in the path separator.
#pragma once

#include <string>

extern std::string dataDirectory;
extern std::string starCatalogueFilePath;   // dataDirectory + "starfile"
extern std::string cometCatalogueFilePath;  // dataDirectory + "cometfil"

// Fills path from the environment list ("NAME=value" entries, null-ended).
// A named directory becomes the current directory; when it cannot be entered
// the user is told and waits for a key, and the path is kept.
void findDataDirectory(char** environment, std::string& path);
