// The menu save file: the menu settings as 40 text lines in the data
// directory, written by "Menu Save", read back by "Restore" and silently at
// start-up.
#pragma once

#include <cstdio>
#include <string>

struct Settings;

constexpr int kSaveBaseNameChars = 8;
constexpr int kSaveLineChars = 79;

// Base name of the save file ("celovine" at start); changed by the save and
// restore screens for the rest of the run.
extern char saveBaseName[kSaveBaseNameChars + 1];

// The folder of the save file, set at start-up to the data directory (with
// its closing separator); empty until then.
void setSaveFolder(const std::string& folder);
const std::string& saveFolder();

// The full path of the save file: the save folder, the base name, ".mnu".
std::string saveFilePath();

// The "Menu Save" screen, inside the menu window the main menu opened.
void saveMenu(Settings& s);
// silent 1 at start-up: no output, no prompts; 0 the "Restore" screen.
void restoreMenu(Settings& s, int silent);

// Reads a save file at any path into the settings, as the silent restore
// does, without a word on any screen. A file that cannot be opened leaves the
// settings alone; so does one that ends early (Short).
enum class SaveFileRead { Read, NotOpened, Short };
SaveFileRead readSaveFile(Settings& s, const std::string& path);

// Reads one line (at most kSaveLineChars kept; the rest of a longer line is
// dropped) into text, which holds kSaveLineChars + 1 characters. At the end
// of the file, reports the outdated format naming path and ends the program.
void readSaveLine(std::FILE* file, char* text, const std::string& path);
