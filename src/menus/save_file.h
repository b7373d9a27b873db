// The menu save file: the menu settings as 40 text lines in the data
// directory, written by "Menu Save", read back by "Restore" and silently at
// start-up.
#pragma once

#include <cstdio>
#include <string>

struct Settings;

constexpr int kSaveBaseNameChars = 8;
constexpr int kSaveLineChars = 79;

// Where the save file is: its folder (the data directory, with its closing
// separator, from start-up on) and its base name ("celovine" at start; the
// save and restore screens change it for the rest of the run, at most
// kSaveBaseNameChars characters).
struct SaveFileName {
    std::string folder;
    std::string baseName = "celovine";
};

// The full path of the save file: the folder, the base name, ".mnu".
std::string saveFilePath(const SaveFileName& name);

// The "Menu Save" screen, inside the menu window the main menu opened.
void saveMenu(Settings& s, SaveFileName& name);
// silent 1 at start-up: no output, no prompts; 0 the "Restore" screen.
void restoreMenu(Settings& s, SaveFileName& name, int silent);

// Reads a save file at any path into the settings, as the silent restore
// does, without a word on any screen. A file that cannot be opened leaves the
// settings alone; so does one that ends early (Short).
enum class SaveFileRead { Read, NotOpened, Short };
SaveFileRead readSaveFile(Settings& s, const std::string& path);

// Reads one line (at most kSaveLineChars kept; the rest of a longer line is
// dropped) into text, which holds kSaveLineChars + 1 characters. At the end
// of the file, reports the outdated format naming path and ends the program.
void readSaveLine(std::FILE* file, char* text, const std::string& path);
