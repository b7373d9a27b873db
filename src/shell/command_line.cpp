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
#include "devices/text_output.h"
#include "shell/program_exit.h"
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

NumberText readIntegerValue(const char* text, int16_t& value) {
    // The whole text: an optional sign, then one digit or more, nothing after.
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return NumberText::NotANumber;
    long long magnitude = 0;
    bool beyond = false;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > 32768) {
            beyond = true;
            magnitude = 32768;  // stays within long long whatever the length
        }
    }
    if (*text != '\0') return NumberText::NotANumber;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < -32768 || (beyond && negative)) return NumberText::BelowRange;
    if (signedValue > 32767) return NumberText::AboveRange;
    value = static_cast<int16_t>(signedValue);
    return NumberText::Whole;
}

NumberText readRealValue(const char* text, double& value) {
    // A decimal number, whole: digits, a point, an exponent; no "nan", "inf"
    // or hexadecimal forms.
    if (*text == '\0' || std::strspn(text, "0123456789+-.eE") != std::strlen(text))
        return NumberText::NotANumber;
    char* end = nullptr;
    const double read = std::strtod(text, &end);
    if (end == text || *end != '\0') return NumberText::NotANumber;
    if (std::isinf(read)) return read > 0 ? NumberText::AboveRange : NumberText::BelowRange;
    value = read;
    return NumberText::Whole;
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
    if (readIntegerValue(text, mode) != NumberText::Whole || mode < 0 || mode > 4) {
        writeStandardError(kSuperVgaListHeading);
        for (const char* modeLine : kSuperVgaModeLines) writeStandardError(modeLine);
        exitProgram(-1);
    }
    line.modeForced = true;
    settings.superVgaMode = mode;
    settings.forcedGraphicsMode =
        mode == 0 ? ForcedGraphicsMode::SuperVga16 : ForcedGraphicsMode::SuperVga256;
}

// A value that is not wholly a number is refused with the option's first
// message, one beyond the number's range with the message of that end.
void magnitudeOption(const char* text) {
    constexpr const char* kBelow = "Invalid magnitude limit ( must be >= -1.0 )\n";
    constexpr const char* kAbove = "Invalid magnitude limit ( must be <= 50.0 )\n";
    double limit = 0.0;
    const NumberText reading = readRealValue(text, limit);
    if (reading == NumberText::AboveRange) refuse(kAbove);
    if (reading != NumberText::Whole) refuse(kBelow);
    if (limit < -1.0) refuse(kBelow);
    if (limit > 50.0) refuse(kAbove);
    settings.magnitudeLimit = limit;
}

// An integer option within low..high.
int16_t rangedInteger(const char* text, int16_t low, int16_t high, const char* belowMessage,
                      const char* aboveMessage) {
    int16_t value = 0;
    const NumberText reading = readIntegerValue(text, value);
    if (reading == NumberText::AboveRange) refuse(aboveMessage);
    if (reading != NumberText::Whole) refuse(belowMessage);
    if (value < low) refuse(belowMessage);
    if (value > high) refuse(aboveMessage);
    return value;
}

void symbolSetOption(const char* text) {
    int16_t set = 0;
    if (readIntegerValue(text, set) != NumberText::Whole || set < 0 || set > 2) {
        writeStandardError(kSymbolSetListHeading);
        for (const char* setLine : kSymbolSetLines) writeStandardError(setLine);
        exitProgram(-1);
    }
    settings.symbolSet = set;
}

// The value is the one letter, read whole as the numbers are.
void memoryOption(const char* text) {
    if ((text[0] != 'e' && text[0] != 'x') || text[1] != '\0') refuse("Only 'e' or 'x' valid with -X#\n");
}

// Applies one option letter; false for a letter the table does not hold.
bool applyOption(LineState& line, int letter, const char* value) {
    constexpr const char* kStarCountBelow = "Invalid star count limit ( must be >= 0 )\n";
    constexpr const char* kStarCountAbove = "Invalid star count limit ( must be <= 32767 )\n";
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
            settings.starCountLimit = rangedInteger(value, 0, 32767, kStarCountBelow, kStarCountAbove);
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
