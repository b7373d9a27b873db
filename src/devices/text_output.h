// The program's standard output and standard error. The user of a window sees
// no terminal, so both go to the text screen as teletype output; standard
// error goes to the process's real error stream as well.
#pragma once

#include <cstdarg>

void writeStandardOutput(const char* text);
void writeStandardError(const char* text);
void printStandardOutput(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printStandardError(const char* format, ...) __attribute__((format(printf, 1, 2)));
