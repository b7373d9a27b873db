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

// Number readers with the library's atol and atof reading (text that is not
// a number reads as 0); false when the value does not fit or is not finite.
bool readIntegerValue(const char* text, int16_t& value);
bool readRealValue(const char* text, double& value);
