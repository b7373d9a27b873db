// The command line: single-letter options after '-', each in its own
// argument, a value written straight after its letter.
#pragma once

#include <cstdint>
#include <vector>

struct Settings;

constexpr const char* kOptionLetters = "X:sndveEcmhl:x:iIC:MAP:V:S:w";
constexpr int kOptionEnd = -1;

// The option scanner's state, kept for the scan of one command line.
struct OptionScanner {
    int index = 1;                   // the argument being read
    const char* position = nullptr;  // inside that argument; null between arguments
    const char* value = nullptr;     // the current option's value text
    bool report = true;              // errors are written on standard error
};

// The next option letter, '?' for an error (reported when the scanner says
// so), or kOptionEnd; the scanner moves on.
int nextOption(OptionScanner& scanner, int argumentCount, char** arguments, const char* optionString);

// What a command line comes to: every argument one recognised option, the
// first refusal of a value or a combination (its message lines are handed
// out), or the usage text for anything not understood.
enum class CommandLineVerdict { Accepted, Refused, Usage };
// Applies the options to target, in order, until the first refusal. Reads
// the arguments through the scanner as it stands.
CommandLineVerdict scanCommandLine(OptionScanner& scanner, int argumentCount, char** arguments,
                                   Settings& target, std::vector<const char*>& refusal);
// Whether the command line would show the usage text, read onto the
// defaults; nothing is reported.
bool commandLineShowsUsage(int argumentCount, char** arguments);

// With standard output not a terminal (a pipe, a file), a command line that
// asks for the usage text gets it there as plain text, before any display is
// opened: true when it was written and the program should end with status 0.
bool writeUsageWithoutDisplay(int argumentCount, char** arguments);

// Applies the options to the settings, read from the first argument after
// the program's name; returns when the line was good, else
// ends the program (status -1 after a refusal, 0 after the usage text).
void readCommandLine(Settings& settings, int argumentCount, char** arguments);

// How an option's value text reads as a number: wholly a number (set in
// value), not a number at all or with anything after it, or a number beyond
// what the type holds (16-bit integers; finite doubles) below or above.
enum class NumberText { Whole, NotANumber, BelowRange, AboveRange };
// An optional sign and decimal digits.
NumberText readIntegerValue(const char* text, int16_t& value);
// A decimal real: sign, digits, point and exponent.
NumberText readRealValue(const char* text, double& value);
