// The per-user data directory of an installed program. An installed program
// keeps its shipped data (catalogue, comet file, sounds) read-only under
// PREFIX/share/celovine; save files and prints need a writable home. When
// neither CELOVINE nor the current directory provides the data, the program
// works in $XDG_DATA_HOME/celovine (else ~/.local/share/celovine), made and
// seeded from the shipped data on first use.
#pragma once

#include <string>

struct UserDataPlaces {
    std::string installedData;  // the shipped data directory; empty when the program is not installed
    std::string xdgDataHome;    // $XDG_DATA_HOME as set (ignored unless absolute)
    std::string home;           // $HOME as set
};

// The places of this run: the shipped data beside the running program
// (PREFIX/share/celovine for PREFIX/bin/celovine, kept only when it holds a
// star catalogue) and the two environment settings.
UserDataPlaces userDataPlaces();

// The per-user directory the places name ("" when neither setting gives an
// absolute path), ending in '/'.
std::string userDataDirectoryPath(const UserDataPlaces& places);

// When the current directory (ending in '/') holds no star catalogue and the
// program is installed: the per-user directory, made when missing and given
// a copy of every shipped file it lacks (files already there, such as the
// user's save files or an edited comet file, are kept). The path is "" when
// it does not apply or cannot be made or seeded; failed is true only in the
// second case, which is also written on standard error (the current
// directory is then kept).
struct PreparedUserData {
    std::string path;  // ending in '/'
    bool failed = false;
};
PreparedUserData prepareUserDataDirectory(const UserDataPlaces& places, const std::string& currentDirectory);
