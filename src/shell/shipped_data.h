// The data files the program ships: what is installed under
// PREFIX/share/celovine and copied into a per-user data folder. Nothing else
// that stands in the repository's data folder (a save file or print left by
// a builder's own runs, the sources note) is shipped. The install rules in
// CMakeLists.txt name the same files.
#pragma once

constexpr const char* kShippedDataFiles[] = {
    "starfile", "starmotn", "cometfil", "celovine.voc", "success.voc", "failure.voc", "question.voc",
};
