// The option scanner and the command-line reader with its usage text.
#include "shell/command_line.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/sound.h"
#include "shell/program_exit.h"
#include "shell/text_output.h"
#include "shell/usage_text.h"

OptionScanner optionScanner;

namespace {

void reportBadOption(int letter) {
    if (optionScanner.report)
        printStandardError("Command line option (%c): %s\n", letter, std::strerror(EINVAL));
}

// Ends the scan of the current argument and moves to the next.
void nextArgument() {
    ++optionScanner.index;
    optionScanner.position = nullptr;
}

}  // namespace

int nextOption(int argumentCount, char** arguments, const char* optionString) {
    OptionScanner& s = optionScanner;
    if (s.index >= argumentCount) return kOptionEnd;
    if (s.position == nullptr) {
        const char* argument = arguments[s.index];
        if (argument[0] != '-') return kOptionEnd;
        s.position = argument + 1;
        if (*s.position == '-') {
            nextArgument();
            return kOptionEnd;
        }
    }
    const char letter = *s.position++;
    if (letter == '\0') {
        nextArgument();
        return kOptionEnd;
    }
    const char* entry = std::strchr(optionString, letter);
    if (letter == ':' || entry == nullptr) {
        reportBadOption(letter);
        if (*s.position == '\0') nextArgument();
        return '?';
    }
    if (entry[1] == ':') {
        if (*s.position != '\0') {
            s.value = s.position;
            nextArgument();
        } else if (s.index + 1 < argumentCount) {
            s.value = arguments[s.index + 1];
            s.index += 2;
            s.position = nullptr;
        } else {
            reportBadOption(letter);
            nextArgument();
            return '?';
        }
        return letter;
    }
    if (*s.position == '\0') nextArgument();
    return letter;
}

bool readIntegerValue(const char* text, int16_t& value) {
    // atol's reading: blanks, a sign, then digits up to the first other character.
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > 32768) return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > 32767 || signedValue < -32768) return false;
    value = static_cast<int16_t>(signedValue);
    return true;
}

bool readRealValue(const char* text, double& value) {
    value = std::strtod(text, nullptr);
    return std::isfinite(value);
}

namespace {

struct LineState {
    int recognised = 0;
    bool badSeen = false;
    bool daylightGiven = false;
    bool modeForced = false;
};

[[noreturn]] void refuse(const char* message) {
    writeStandardError(message);
    exitProgram(-1);
}

void daylightOption(LineState& line, int letter) {
    if (line.daylightGiven) refuse("'n'  'd' and 'A' options can not be set together\n");
    line.daylightGiven = true;
    if (letter == 'n') settings.daylightCorrection = 0;
    if (letter == 'd') settings.europeanDaylight = 1;
    if (letter == 'A') settings.australianDaylight = 1;
}

void forceMode(LineState& line, ForcedGraphicsMode mode) {
    if (line.modeForced) refuse("Only ONE graphics mode can be forced at a time\n");
    line.modeForced = true;
    settings.forcedGraphicsMode = mode;
}

void superVgaOption(LineState& line, const char* text) {
    if (line.modeForced) refuse("Only ONE graphics mode can be forced at a time\n");
    int16_t mode = 0;
    if (!readIntegerValue(text, mode) || mode < 0 || mode > 4) {
        writeStandardError(kSuperVgaListHeading);
        for (const char* modeLine : kSuperVgaModeLines) writeStandardError(modeLine);
        exitProgram(-1);
    }
    line.modeForced = true;
    settings.superVgaMode = mode;
    settings.forcedGraphicsMode =
        mode == 0 ? ForcedGraphicsMode::SuperVga16 : ForcedGraphicsMode::SuperVga256;
}

void magnitudeOption(const char* text) {
    double limit = 0.0;
    const bool finite = readRealValue(text, limit);
    if (!finite && !(limit > 0)) refuse("Invalid magnitude limit ( must be >= -1.0 )\n");
    if (!finite) refuse("Invalid magnitude limit ( must be <= 50.0 )\n");
    if (limit < -1.0) refuse("Invalid magnitude limit ( must be >= -1.0 )\n");
    if (limit > 50.0) refuse("Invalid magnitude limit ( must be <= 50.0 )\n");
    settings.magnitudeLimit = limit;
}

// An integer option within low..high; a value that does not fit reads as out of range.
int16_t rangedInteger(const char* text, int16_t low, int16_t high, const char* belowMessage,
                      const char* aboveMessage) {
    int16_t value = 0;
    if (!readIntegerValue(text, value)) {
        // Which end it overflowed: a minus sign after any blanks.
        const char* p = text;
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        refuse(*p == '-' ? belowMessage : aboveMessage);
    }
    if (value < low) refuse(belowMessage);
    if (value > high) refuse(aboveMessage);
    return value;
}

void symbolSetOption(const char* text) {
    int16_t set = 0;
    if (!readIntegerValue(text, set) || set < 0 || set > 2) {
        writeStandardError(kSymbolSetListHeading);
        for (const char* setLine : kSymbolSetLines) writeStandardError(setLine);
        exitProgram(-1);
    }
    settings.symbolSet = set;
}

void memoryOption(const char* text) {
    if (text[0] != 'e' && text[0] != 'x') refuse("Only 'e' or 'x' valid with -X#\n");
}

// Applies one option letter; false for a letter the table does not hold.
bool applyOption(LineState& line, int letter, const char* value) {
    constexpr const char* kStarCount = "Invalid star count limit ( must be >= 0 )\n";
    constexpr const char* kBackground = " \nMenu Background Color must be between 0 and 6\n\n";
    switch (letter) {
        case 'n':
        case 'd':
        case 'A':
            daylightOption(line, letter);
            break;
        case 'l':
            magnitudeOption(value);
            break;
        case 'x':
            settings.starCountLimit = rangedInteger(value, 0, 32767, kStarCount, kStarCount);
            break;
        case 'V':
            superVgaOption(line, value);
            break;
        case 'v':
            forceMode(line, ForcedGraphicsMode::Vga);
            break;
        case 'e':
            forceMode(line, ForcedGraphicsMode::Ega);
            break;
        case 'E':
            forceMode(line, ForcedGraphicsMode::EgaMono);
            break;
        case 'c':
            forceMode(line, ForcedGraphicsMode::Cga);
            break;
        case 'm':
            forceMode(line, ForcedGraphicsMode::CgaMono);
            break;
        case 'h':
            forceMode(line, ForcedGraphicsMode::Hercules);
            break;
        case 'i':
            forceMode(line, ForcedGraphicsMode::Ibm8514Low);
            break;
        case 'I':
            forceMode(line, ForcedGraphicsMode::Ibm8514High);
            break;
        case 'C':
            settings.menuBackground = rangedInteger(value, 0, 6, kBackground, kBackground);
            break;
        case 'M':
            settings.reverseSubmenus = 0;
            break;
        case 'P':
            settings.printerPasses =
                rangedInteger(value, 1, 1000, "Invalid Printer Pass Count ( must be >= 1 )\n",
                              "Invalid Printer Pass Count ( must be <= 1000 )\n");
            break;
        case 'X':
            memoryOption(value);
            break;
        case 'S':
            symbolSetOption(value);
            break;
        case 's':
            settings.soundEnabled = 0;
            break;
        case 'w':
            settings.skipPauses = 1;
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

void readCommandLine(int argumentCount, char** arguments) {
    LineState line;
    for (;;) {
        const int letter = nextOption(argumentCount, arguments, kOptionLetters);
        if (letter == kOptionEnd) break;
        if (letter != '?' && applyOption(line, letter, optionScanner.value))
            ++line.recognised;
        else
            line.badSeen = true;
    }
    if (!line.badSeen && argumentCount == line.recognised + 1) return;
    playCue(5, SoundCue::Failure);
    showUsageText();
    exitProgram(0);
}
