// The command line: single-letter options after '-', each in its own
// argument, a value written straight after its letter.
#pragma once

#include <cstdint>

constexpr const char* kOptionLetters = "X:sndveEcmhl:x:iIC:MAP:V:S:w";
constexpr int kOptionEnd = -1;

// The option scanner's state, kept for the run.
struct OptionScanner {
    int index = 1;                   // the argument being read
    const char* position = nullptr;  // inside that argument; null between arguments
    const char* value = nullptr;     // the current option's value text
    bool report = true;              // errors are written on standard error
};

extern OptionScanner optionScanner;

// The next option letter, '?' for an error (reported), or kOptionEnd.
int nextOption(int argumentCount, char** arguments, const char* optionString);

// Applies the options to the settings; returns when the line was good, else
// ends the program (status -1 after a refusal, 0 after the usage text).
void readCommandLine(int argumentCount, char** arguments);

// How an option's value text reads as a number: wholly a number (set in
// value), not a number at all or with anything after it, or a number beyond
// what the type holds (16-bit integers; finite doubles) below or above.
enum class NumberText { Whole, NotANumber, BelowRange, AboveRange };
// An optional sign and decimal digits.
NumberText readIntegerValue(const char* text, int16_t& value);
// A decimal real: sign, digits, point and exponent.
NumberText readRealValue(const char* text, double& value);
