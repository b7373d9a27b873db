// Printing the graphics screen on an ESC/P dot-matrix printer through the
// printer channel: the screen turned by a quarter turn, 8 screen columns to a
// band, colours as print density (white three strikes, light grey two, any
// other lit colour one, black and red none).
#pragma once

#include <cstdint>

// Set once at start-up: the strikes to each graphics line (below 1 counts as
// 1) and how a message line is shown on the display (colour 0 erases it;
// nullptr: not shown).
struct PrinterOptions {
    int passes = 1;
    void (*showMessage)(int16_t line, const char* text, int16_t colour) = nullptr;
};
void configurePrinter(const PrinterOptions& options);

// 0 when the printer accepts data, -1 when the user cancelled with Escape
// while the printer timed out ("Timeout, Check Printer" shows meanwhile).
int16_t checkPrinter();
// Prints the current graphics screen, the configured passes strikes to each
// graphics line; Escape stops at the end of a band. Plays the success cue
// (count 5) when the whole screen has gone out.
void printScreen();
