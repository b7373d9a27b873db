// The menu save file: 40 text lines, one value per line, in the data
// directory. A save writes a new file of a unique name beside the old one and
// renames it over the old one only when every line was written and synced,
// so a failed save leaves the previous file as it was.
#include "menus/save_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/program_end.h"
#include "devices/sound.h"
#include "devices/text_output.h"
#include "menus/field_editors.h"
#include "menus/form_cycle.h"
#include "menus/local_moment.h"
#include "platform/printable_text.h"
#include "platform/regular_file.h"
#include "platform/text_screen.h"
#include "platform/whole_file.h"

namespace {

constexpr int kCommentChars = 40;
constexpr int kShownCommentChars = 41;
constexpr int kErrorColour = 4;
constexpr const char* kSaveSuffix = ".mnu";
constexpr int kStaleTemporarySeconds = 24 * 3600;

// Waits for a key or a button; an extended key's second code is taken too,
// so that it does not reach the menu.
void waitAnyKey() {
    if (waitKeyOrButton() == 0) readKeyCode();
}

// Asks for the base name at the top of the window. False when the user left
// with Escape; Enter with a name typed adopts it for the rest of the run.
bool askSaveName(SaveFileName& name) {
    printAt(20, 3, "Name of Save File: <%-8s>", name.baseName.c_str());
    plat::text::gotoXY(40, 3);
    char typed[kSaveBaseNameChars + 1] = {};
    const int16_t key = editFileName(typed, kSaveBaseNameChars);
    plat::text::clearWindow();
    if (key == 27) return false;
    if (key == 13 && static_cast<unsigned char>(typed[0]) > ' ') name.baseName = typed;
    return true;
}

constexpr int kMessageColumn = 4;
constexpr const char* kEllipsis = "...";

// The path as it fits in columns: whole when it does, else its start and its
// end (the whole file name at least) with "..." between them, so that a long
// data folder neither wraps into the next line nor hides the file's name.
std::string pathInColumns(const std::string& path, int columns) {
    const size_t room = columns > 0 ? static_cast<size_t>(columns) : 0;
    if (path.size() <= room) return path;
    const size_t ellipsis = std::strlen(kEllipsis);
    if (room <= ellipsis) return path.substr(path.size() - std::min(room, path.size()));
    const size_t kept = room - ellipsis;
    const size_t slash = path.rfind('/');
    const size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash;
    const size_t tail = std::min(kept, std::max(nameLength, kept / 2));
    return path.substr(0, kept - tail) + kEllipsis + path.substr(path.size() - tail);
}

// Writes the message at (4, row): text before the path, the path shortened
// to the room the window leaves, text after it.
void printPathMessage(int row, const char* before, const std::string& path, const char* after) {
    const int room = plat::text::windowColumns() - (kMessageColumn - 1) -
                     static_cast<int>(std::strlen(before) + std::strlen(after));
    printAt(kMessageColumn, row, "%s%s%s", before, pathInColumns(path, room).c_str(), after);
}

void showOpenError(const std::string& path, const char* prompt) {
    plat::text::setTextColour(kErrorColour);
    printPathMessage(2, "Error opening '", path, "' file");
    printAt(4, 4, "%s", prompt);
    playCue(3, SoundCue::Failure);
    waitAnyKey();
}

// The comment line: asked until the editor ends with Enter.
void askComment(char* comment) {
    for (;;) {
        printAt(10, 3, "Comment: <%40s>", " ");
        plat::text::gotoXY(20, 3);
        const int16_t key = editText(comment, kCommentChars);
        plat::text::clearWindow();
        if (key == 13) return;
    }
}

// Lines 2 to 40 of the file in their order, as integers or reals. An
// integer with a sign of its own (the map centre's declination degrees,
// whose sign the form keeps apart so that -0d 45m can be told from +0d 45m)
// carries it as a leading minus, which readers of older files took as a
// plain negative number: a file without it reads as before.
struct SaveLine {
    int16_t* integer = nullptr;
    double* real = nullptr;
    char* sign = nullptr;  // '+' or '-', with integer
};

constexpr int kValueLines = 39;
constexpr int kBackgroundLine = 0;  // index of line 2, the menu background
// The menu backgrounds the command line accepts; the compiled-in one stands
// in for a restored value outside them, which would leave the menus
// unreadable (grey on grey) before any check could report it.
constexpr int16_t kLowestBackground = 0, kHighestBackground = 6;
constexpr int16_t kDefaultBackground = Settings{}.menuBackground;
constexpr int kLineBeforeLocalTime = 37;  // index of line 39, the second of the moment

void valueLines(Settings& s, SaveLine (&lines)[kValueLines]) {
    int i = 0;
    auto integer = [&](int16_t& member) { lines[i++].integer = &member; };
    auto real = [&](double& member) { lines[i++].real = &member; };
    auto signedInteger = [&](int16_t& member, char& sign) {
        lines[i].sign = &sign;
        lines[i++].integer = &member;
    };
    integer(s.menuBackground);
    real(s.longitude);
    real(s.latitude);
    integer(s.timeZone);
    real(s.viewDirection);
    real(s.zenithViewAngle);
    integer(s.trails);
    integer(s.displayStars);
    integer(s.showComets);
    integer(s.enlargedStars);
    for (double& cutoff : s.magnitudeCutoffs) real(cutoff);
    integer(s.showBody[Sun]);
    integer(s.showBody[Moon]);
    for (int body = Mercury; body <= Pluto; ++body) integer(s.showBody[body]);
    integer(s.mapCentreRaHours);
    integer(s.mapCentreRaMinutes);
    signedInteger(s.mapCentreDecDegrees, s.mapCentreDecSign);
    integer(s.mapCentreDecMinutes);
    integer(s.mapWidthHours);
    integer(s.mapWidthMinutes);
    integer(s.updateMode);
    integer(s.updateRate);
    integer(s.localMonth);
    integer(s.localDay);
    integer(s.localYear);
    integer(s.localHour);
    integer(s.moment.minute);
    integer(s.moment.second);
    integer(s.orbitScale);
}

bool writeLines(Settings& s, std::FILE* file, const char* comment) {
    SaveLine lines[kValueLines];
    Settings written = s;  // the time as the local clock reads it
    useLocalMinutes(written);
    valueLines(written, lines);
    bool ok = std::fprintf(file, "%s\n", comment) >= 0;
    for (const SaveLine& line : lines) {
        if (line.sign != nullptr && *line.sign == '-')
            ok = ok && std::fprintf(file, "-%d\n", std::abs(*line.integer)) >= 0;
        else if (line.integer != nullptr)
            ok = ok && std::fprintf(file, "%d\n", *line.integer) >= 0;
        else
            ok = ok && std::fprintf(file, "%1.3lf\n", *line.real) >= 0;
    }
    return ok;
}

// The value of an integer line: leading blanks, a sign and digits, as atol
// reads them, held to the 16-bit range.
int16_t integerValue(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT16_MAX) return INT16_MAX;
    if (value < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(value);
}

// A signed integer line: a leading minus (after blanks) is the sign, the
// digits the magnitude.
void readSignedLine(const char* text, int16_t& magnitude, char& sign) {
    const int16_t value = integerValue(text);
    const char* first = text + std::strspn(text, " \t\v\f\r");
    sign = *first == '-' ? '-' : '+';
    magnitude = static_cast<int16_t>(std::min(std::abs(static_cast<int>(value)), int{INT16_MAX}));
}

// The value of a real line as atof reads it; a value that is not finite
// (nan, inf, an overflowing exponent) counts as 0.
double realValue(const char* text) {
    const double value = std::atof(text);
    return std::isfinite(value) ? value : 0.0;
}

// Opens the file for reading only when it is a regular file.
std::FILE* openForRestore(const std::string& path) {
    return plat::openRegularFile(path.c_str(), "r");
}

// Reads one line as readSaveLine does; false at the end of the file.
bool nextSaveLine(std::FILE* file, char* text) {
    int length = 0;
    int c = std::fgetc(file);
    if (c == EOF) return false;
    // Characters past the line's limit are dropped up to its end, so that a
    // long line never spills into the next value.
    for (; c != EOF && c != '\n'; c = std::fgetc(file))
        if (length < kSaveLineChars) text[length++] = static_cast<char>(c);
    // A line ended by carriage return and line feed reads like one ended by
    // a line feed alone.
    if (length > 0 && text[length - 1] == '\r') --length;
    text[length] = 0;
    return true;
}

// A line for readValues: the strict reader ends the program at the end of
// the file, the lenient one reports false.
bool valueLine(std::FILE* file, char* text, const std::string& path, bool lenient) {
    if (lenient) return nextSaveLine(file, text);
    readSaveLine(file, text, path);
    return true;
}

// What a restore read: whether the file was whole, and the menu background
// it held when that was out of range (and replaced by the default).
struct ReadResult {
    bool whole = false;
    bool backgroundReplaced = false;
    int16_t badBackground = 0;
};

void holdBackground(Settings& s, ReadResult& result) {
    int16_t& background = s.menuBackground;
    if (background >= kLowestBackground && background <= kHighestBackground) return;
    result.backgroundReplaced = true;
    result.badBackground = background;
    background = kDefaultBackground;
}

ReadResult readValues(Settings& s, std::FILE* file, const std::string& path, char* comment,
                      bool lenient = false) {
    ReadResult result;
    char text[kSaveLineChars + 1];
    if (!valueLine(file, comment, path, lenient)) return result;
    SaveLine lines[kValueLines];
    valueLines(s, lines);
    for (int i = 0; i < kValueLines; ++i) {
        if (!valueLine(file, text, path, lenient)) return result;
        if (lines[i].sign != nullptr)
            readSignedLine(text, *lines[i].integer, *lines[i].sign);
        else if (lines[i].integer != nullptr)
            *lines[i].integer = integerValue(text);
        else
            *lines[i].real = realValue(text);
        if (i == kBackgroundLine) holdBackground(s, result);
        if (i == kLineBeforeLocalTime) applyLocalTimeToMoment(s);
    }
    result.whole = true;
    return result;
}

// The line that tells of a replaced background, in the check's words.
std::string backgroundReport(const ReadResult& result) {
    char text[96];
    std::snprintf(text, sizeof text, "Menu Background value %d is out of range ( 0 to 6 ), %d is used",
                  result.badBackground, kDefaultBackground);
    return text;
}

}  // namespace

std::string saveFilePath(const SaveFileName& name) {
    return name.folder + name.baseName + kSaveSuffix;
}

// The save: the comment is asked first, then the file is written whole
// beside the old one under a name of its own and renamed over it, so that
// another instance saving to the same folder, a full disk or a link planted
// in the folder can never leave a mixed, cut or misdirected file. A folder
// that takes no new file is refused before the comment is asked.
void saveMenu(Settings& s, SaveFileName& name) {
    if (!askSaveName(name)) return;
    const std::string path = saveFilePath(name);
    if (!plat::canCreateBeside(path)) {
        showOpenError(path, "      Press any Key ... ");
        return;
    }
    char comment[kCommentChars + 1] = {};
    askComment(comment);
    // Temporary files that a run killed in the middle of its save left here.
    plat::removeStaleTemporaries(path, kStaleTemporarySeconds);
    plat::Replacement replacement;
    bool ok = plat::beginReplacement(path, replacement);
    if (ok && !writeLines(s, replacement.file, comment)) {
        plat::abandonReplacement(replacement);
        ok = false;
    }
    ok = ok && plat::commitReplacement(replacement);
    if (!ok) {
        showOpenError(path, "      Press any Key ... ");
        return;
    }
    printPathMessage(2, "Menu Setup Saved to file '", path, "'");
    printAt(4, 4, "      Press any Key ... ");
    waitAnyKey();
}

void restoreMenu(Settings& s, SaveFileName& name, int silent) {
    if (!silent && !askSaveName(name)) return;
    const std::string path = saveFilePath(name);
    std::FILE* file = openForRestore(path);
    if (file == nullptr) {
        if (!silent) showOpenError(path, "     Press any Key ... ");
        return;
    }
    char comment[kSaveLineChars + 1] = {};
    const ReadResult read = readValues(s, file, path, comment);
    std::fclose(file);
    if (silent) {
        if (read.backgroundReplaced)
            printStandardError("%s in '%s'\n", backgroundReport(read).c_str(),
                               plat::printableText(path).c_str());
        return;
    }
    printPathMessage(2, "Menu Setup Restored from file '", path, "'");
    printAt(4, 3, "Comment: %.*s", kShownCommentChars, comment);
    if (read.backgroundReplaced) printAt(4, 4, "%s", backgroundReport(read).c_str());
    printAt(4, 5, "     Press any Key ... ");
    waitAnyKey();
}

SaveFileRead readSaveFile(Settings& s, const std::string& path) {
    std::FILE* file = openForRestore(path);
    if (file == nullptr) return SaveFileRead::NotOpened;
    const Settings before = s;
    char comment[kSaveLineChars + 1] = {};
    const bool whole = readValues(s, file, path, comment, true).whole;
    std::fclose(file);
    if (whole) return SaveFileRead::Read;
    s = before;
    return SaveFileRead::Short;
}

void readSaveLine(std::FILE* file, char* text, const std::string& path) {
    if (!nextSaveLine(file, text)) {
        printStandardError("The MENU SAVE file has changed format sinced the last\n");
        printStandardError("release of CELOVINE.  You will need to delete the file\n");
        printStandardError("file  ( del %s )  and set \n", plat::printableText(path).c_str());
        printStandardError("up your defaults again.\n");
        std::fclose(file);
        exitProgram(-1);
    }
}
