// The option scanner and the command-line reader with its usage text.
#include "shell/command_line.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/program_end.h"
#include "devices/sound.h"
#include "devices/text_output.h"
#include "platform/process.h"
#include "shell/usage_text.h"

namespace {

// Serves both a letter the option string lacks and an option whose value is missing, so the two
// read alike; with report false the scan stays silent.
void reportBadOption(const OptionScanner& s, int letter) {
    if (s.report) printStandardError("Command line option (%c): %s\n", letter, std::strerror(EINVAL));
}

// Ends the scan of the current argument and moves to the next.
void nextArgument(OptionScanner& s) {
    ++s.index;
    // A null position tells nextOption to start on a fresh argument; a non-null one means letters
    // of the current argument are still to be read.
    s.position = nullptr;
}

}  // namespace

// Returns one option letter per call and keeps its place in s, so grouped letters such as -sw come
// out as 's' and then 'w'. '?' stands for an unknown letter or a missing value. The scan ends at
// the end of the arguments, at the first one without a leading '-', at a lone "-", or at one
// starting with "--"; the last two are stepped over first.
int nextOption(OptionScanner& s, int argumentCount, char** arguments, const char* optionString) {
    if (s.index >= argumentCount) return kOptionEnd;
    if (s.position == nullptr) {
        const char* argument = arguments[s.index];
        if (argument[0] != '-') return kOptionEnd;
        s.position = argument + 1;
        if (*s.position == '-') {
            nextArgument(s);
            return kOptionEnd;
        }
    }
    const char letter = *s.position++;
    // Reached for a lone "-". It has to be caught before strchr, which would find the option
    // string's own terminator for a '\0' letter.
    if (letter == '\0') {
        nextArgument(s);
        return kOptionEnd;
    }
    const char* entry = std::strchr(optionString, letter);
    // The colon marks options that take a value in optionString, so a ':' typed as a letter would
    // be found there and is turned away explicitly.
    if (letter == ':' || entry == nullptr) {
        reportBadOption(s, letter);
        // The rest of a group is still scanned after a bad letter; the index moves on only once
        // the group is used up.
        if (*s.position == '\0') nextArgument(s);
        return '?';
    }
    if (entry[1] == ':') {
        // The value is either the rest of this argument (-l5) or the whole next one (-l 5). The
        // next argument is taken even when it starts with '-', so a negative number can be given
        // that way.
        if (*s.position != '\0') {
            s.value = s.position;
            nextArgument(s);
        } else if (s.index + 1 < argumentCount) {
            s.value = arguments[s.index + 1];
            s.index += 2;
            s.position = nullptr;
        } else {
            reportBadOption(s, letter);
            nextArgument(s);
            return '?';
        }
        return letter;
    }
    if (*s.position == '\0') nextArgument(s);
    return letter;
}

// Writes value only when it returns Whole. A sign without a digit, an empty text or trailing
// characters give NotANumber, so 99999x is no number rather than one above the range.
NumberText readIntegerValue(const char* text, int16_t& value) {
    // The whole text: an optional sign, then one digit or more, nothing after.
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return NumberText::NotANumber;
    long long magnitude = 0;
    bool beyond = false;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Capping at 32768 rather than 32767 lets -32768 through as a valid value. The flag tells
        // it from a larger number cut to the same magnitude: -32768 is Whole, -40000 is
        // BelowRange, and 32768 and 40000 are both AboveRange.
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

// The character check also shuts out the leading blanks that strtod would skip. It still lets a
// text like 1-2 pass, which is refused because strtod stops before its end. An overflow such as
// 1e400 comes back infinite and is reported by its sign; value is written only for Whole.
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

// The reading of one command line into target; refusal holds the lines of
// the first refusal's message.
struct LineState {
    // Changed as each option is accepted, so a line that is refused later has already altered it.
    Settings& target;
    int recognised = 0;
    bool badSeen = false;
    bool daylightGiven = false;
    bool modeForced = false;
    // Holds pointers, not copies: the texts must live until the caller has printed them.
    std::vector<const char*> refusal;
};

// Records a refusal; false, so that an option's check can return it.
bool refuse(LineState& line, const char* message) {
    line.refusal.push_back(message);
    return false;
}

// Takes the list as an array reference, so its length comes from the type and the lines follow the
// heading in their own order.
template <std::size_t N>
bool refuseWithList(LineState& line, const char* heading, const char* const (&entries)[N]) {
    line.refusal.push_back(heading);
    line.refusal.insert(line.refusal.end(), std::begin(entries), std::end(entries));
    return false;
}

// One flag covers all three letters, so repeating the same one (-n -n) is refused as well as
// mixing them.
bool daylightOption(LineState& line, int letter) {
    if (line.daylightGiven) return refuse(line, "'n'  'd' and 'A' options can not be set together\n");
    line.daylightGiven = true;
    if (letter == 'n') line.target.daylightCorrection = 0;
    if (letter == 'd') line.target.europeanDaylight = 1;
    if (letter == 'A') line.target.australianDaylight = 1;
    return true;
}

// Shared by forceMode and superVgaOption, which also share modeForced: -V excludes the mode
// letters and they exclude it.
constexpr const char* kOneModeOnly = "Only ONE graphics mode can be forced at a time\n";

bool forceMode(LineState& line, ForcedGraphicsMode mode) {
    if (line.modeForced) return refuse(line, kOneModeOnly);
    line.modeForced = true;
    line.target.forcedGraphicsMode = mode;
    return true;
}

bool superVgaOption(LineState& line, const char* text) {
    // Tested before the number is read, so a second mode option gets this message even when its
    // value is bad too.
    if (line.modeForced) return refuse(line, kOneModeOnly);
    int16_t mode = 0;
    if (readIntegerValue(text, mode) != NumberText::Whole || mode < 0 || mode > 4)
        return refuseWithList(line, kSuperVgaListHeading, kSuperVgaModeLines);
    // Set only once the value has passed. Mode 0 selects the 16-colour kind, 1 to 4 the 256-colour
    // kind.
    line.modeForced = true;
    line.target.superVgaMode = mode;
    line.target.forcedGraphicsMode =
        mode == 0 ? ForcedGraphicsMode::SuperVga16 : ForcedGraphicsMode::SuperVga256;
    return true;
}

// A value that is not wholly a number is refused with the option's first
// message, one beyond the number's range with the message of that end.
bool magnitudeOption(LineState& line, const char* text) {
    constexpr const char* kBelow = "Invalid magnitude limit ( must be >= -1.0 )\n";
    constexpr const char* kAbove = "Invalid magnitude limit ( must be <= 50.0 )\n";
    double limit = 0.0;
    const NumberText reading = readRealValue(text, limit);
    // An overflowing text leaves limit at 0.0, so the reading must be tested as well as the
    // number. 60 and 1e400 get the upper message; -2, -1e400 and abc get the lower one. Both
    // bounds themselves are accepted.
    if (reading == NumberText::AboveRange || (reading == NumberText::Whole && limit > 50.0))
        return refuse(line, kAbove);
    if (reading != NumberText::Whole || limit < -1.0) return refuse(line, kBelow);
    line.target.magnitudeLimit = limit;
    return true;
}

// Both ends are inclusive. belowMessage also answers a text that is no number.
struct IntegerRange {
    int16_t low;
    int16_t high;
    const char* belowMessage;
    const char* aboveMessage;
};

// An integer option within its range, stored in member.
bool rangedInteger(LineState& line, const char* text, const IntegerRange& range, int16_t& member) {
    int16_t value = 0;
    const NumberText reading = readIntegerValue(text, value);
    if (reading == NumberText::AboveRange || (reading == NumberText::Whole && value > range.high))
        return refuse(line, range.aboveMessage);
    if (reading != NumberText::Whole || value < range.low) return refuse(line, range.belowMessage);
    member = value;
    return true;
}

// Text that is no number and a number outside 0 to 2 get the same answer, the list of valid sets.
bool symbolSetOption(LineState& line, const char* text) {
    int16_t set = 0;
    if (readIntegerValue(text, set) != NumberText::Whole || set < 0 || set > 2)
        return refuseWithList(line, kSymbolSetListHeading, kSymbolSetLines);
    line.target.symbolSet = set;
    return true;
}

// The value is the one letter, read whole as the numbers are.
bool memoryOption(LineState& line, const char* text) {
    // An empty text fails on its first character, so text[1] is read only when there is one. The
    // option is only checked here; no setting changes.
    if ((text[0] != 'e' && text[0] != 'x') || text[1] != '\0')
        return refuse(line, "Only 'e' or 'x' valid with -X#\n");
    return true;
}

// The upper end is the largest int16_t, so its message comes from readIntegerValue's AboveRange:
// -x40000 is refused there, not by the comparison with high.
constexpr IntegerRange kStarCountRange{0, 32767, "Invalid star count limit ( must be >= 0 )\n",
                                       "Invalid star count limit ( must be <= 32767 )\n"};
constexpr const char* kBackground = " \nMenu Background Color must be between 0 and 6\n\n";
constexpr IntegerRange kBackgroundRange{0, 6, kBackground, kBackground};
constexpr IntegerRange kPassesRange{1, 1000, "Invalid Printer Pass Count ( must be >= 1 )\n",
                                    "Invalid Printer Pass Count ( must be <= 1000 )\n"};

// The forced mode of each mode letter.
bool modeOfLetter(int letter, ForcedGraphicsMode& mode) {
    // Case matters: 'e' and 'E', or 'i' and 'I', are different modes, while 'V' and 'M' are not
    // modes here and fall to applyOption's own switch. mode is left alone when the result is
    // false.
    switch (letter) {
        case 'v':
            mode = ForcedGraphicsMode::Vga;
            return true;
        case 'e':
            mode = ForcedGraphicsMode::Ega;
            return true;
        case 'E':
            mode = ForcedGraphicsMode::EgaMono;
            return true;
        case 'c':
            mode = ForcedGraphicsMode::Cga;
            return true;
        case 'm':
            mode = ForcedGraphicsMode::CgaMono;
            return true;
        case 'h':
            mode = ForcedGraphicsMode::Hercules;
            return true;
        case 'i':
            mode = ForcedGraphicsMode::Ibm8514Low;
            return true;
        case 'I':
            mode = ForcedGraphicsMode::Ibm8514High;
            return true;
        default:
            return false;
    }
}

// Refused stops the scan with a message of its own; Unknown lets it go on and leads to the usage
// text unless a later option is refused.
enum class OptionResult { Applied, Unknown, Refused };

OptionResult applied(bool accepted) {
    return accepted ? OptionResult::Applied : OptionResult::Refused;
}

// Applies one option letter with its checks.
OptionResult applyOption(LineState& line, int letter, const char* value) {
    Settings& s = line.target;
    ForcedGraphicsMode mode = ForcedGraphicsMode::None;
    // Mode letters are tried first; the switch below sees only the remaining ones. A case that
    // passes value on needs its letter marked with ':' in kOptionLetters, or value would not
    // belong to this option.
    if (modeOfLetter(letter, mode)) return applied(forceMode(line, mode));
    switch (letter) {
        case 'n':
        case 'd':
        case 'A':
            return applied(daylightOption(line, letter));
        case 'l':
            return applied(magnitudeOption(line, value));
        case 'x':
            return applied(rangedInteger(line, value, kStarCountRange, s.starCountLimit));
        case 'V':
            return applied(superVgaOption(line, value));
        case 'C':
            return applied(rangedInteger(line, value, kBackgroundRange, s.menuBackground));
        case 'M':
            s.reverseSubmenus = 0;
            return OptionResult::Applied;
        case 'P':
            return applied(rangedInteger(line, value, kPassesRange, s.printerPasses));
        case 'X':
            return applied(memoryOption(line, value));
        case 'S':
            return applied(symbolSetOption(line, value));
        case 's':
            s.soundEnabled = 0;
            return OptionResult::Applied;
        case 'w':
            s.skipPauses = 1;
            return OptionResult::Applied;
        default:
            return OptionResult::Unknown;
    }
}

}  // namespace

// Applies options to target as they are read and stops at the first refusal, which outranks any
// unknown option seen before it. refusal is filled only for Refused.
CommandLineVerdict scanCommandLine(OptionScanner& scanner, int argumentCount, char** arguments,
                                   Settings& target, std::vector<const char*>& refusal) {
    LineState line{target, 0, false, false, false, {}};
    for (;;) {
        const int letter = nextOption(scanner, argumentCount, arguments, kOptionLetters);
        if (letter == kOptionEnd) break;
        const OptionResult result =
            letter == '?' ? OptionResult::Unknown : applyOption(line, letter, scanner.value);
        if (result == OptionResult::Refused) {
            refusal = line.refusal;
            return CommandLineVerdict::Refused;
        }
        if (result == OptionResult::Applied)
            ++line.recognised;
        else
            line.badSeen = true;
    }
    // The count compares options with arguments after the program's name. With no options 1 == 0 +
    // 1 is accepted, and so is -l5 (2 == 1 + 1). -l 5 alone (3 against 2) and -sw alone (2 against
    // 3) lead to the usage text, as does a stray word after valid single options.
    if (!line.badSeen && argumentCount == line.recognised + 1) return CommandLineVerdict::Accepted;
    return CommandLineVerdict::Usage;
}

namespace {

// Reads the line afresh into a record of defaults that is thrown away.
CommandLineVerdict scanWithoutApplying(int argumentCount, char** arguments, bool report) {
    OptionScanner scanner;
    scanner.report = report;
    Settings scratch;
    std::vector<const char*> refusal;
    return scanCommandLine(scanner, argumentCount, arguments, scratch, refusal);
}

}  // namespace

// Scans silently and changes no settings, so it can be asked before the real reading. A refused
// line gives false: it has messages of its own instead of the usage text.
bool commandLineShowsUsage(int argumentCount, char** arguments) {
    return scanWithoutApplying(argumentCount, arguments, false) == CommandLineVerdict::Usage;
}

bool writeUsageWithoutDisplay(int argumentCount, char** arguments) {
    // The terminal test comes first, so nothing is scanned when output goes to one. False means
    // nothing was written and the line is still to be dealt with.
    if (plat::process::standardOutputIsTerminal() || !commandLineShowsUsage(argumentCount, arguments))
        return false;
    scanWithoutApplying(argumentCount, arguments, true);  // this time with the scanner's reports
    writePlainUsageText();
    return true;
}

// Returns only for an accepted line. The other two verdicts may leave settings partly changed,
// which is harmless only because they end the program.
void readCommandLine(Settings& settings, int argumentCount, char** arguments) {
    OptionScanner scanner;
    std::vector<const char*> refusal;
    switch (scanCommandLine(scanner, argumentCount, arguments, settings, refusal)) {
        case CommandLineVerdict::Accepted:
            return;
        case CommandLineVerdict::Refused:
            for (const char* line : refusal) writeStandardError(line);
            // There is no break here: the case relies on exitProgram not returning, or control
            // would run on into the usage text.
            exitProgram(-1);
        case CommandLineVerdict::Usage:
            playCue(5, SoundCue::Failure);
            showUsageText();
            exitProgram(0);
    }
}
