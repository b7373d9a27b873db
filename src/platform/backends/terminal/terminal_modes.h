// The terminal's modes: taken raw with the alternate screen and mouse
// reports for the program, and given back as they were on every way out:
// the backend's stop, the process's exit, a fatal signal (the crash of the
// program included) and a stop signal (taken again on continuing).
#pragma once

#include <string>

namespace plat::term {

// Saves the modes of the terminal on inFd and outFd and takes it raw, with
// nothing written to it yet; false with the reason when they are not a
// terminal. While it is taken, standard error (when it is the same terminal)
// is held back and written out after the terminal is given back.
bool takeTerminal(int inFd, int outFd, std::string& failure);
// Switches to the program's own screen (alternate screen, no cursor, mouse
// reports), undone when the terminal is given back.
void enterTerminalScreen();
// Gives the terminal back with the modes it had; nothing when not taken.
void giveBackTerminal();
// Takes the terminal again after giveBackTerminal (after a shell).
void retakeTerminal();
bool terminalTaken();
// Whether anything held back from standard error has been written out.
bool standardErrorWasGiven();

// The terminal's size in cells and, where it tells, in pixels (0 otherwise).
bool terminalSize(int& columns, int& rows, int& pixelWidth, int& pixelHeight);
// True once after each change of the terminal's size, and after the program
// was stopped and continued (the screen must then be drawn anew).
bool takeRedrawRequest();

// Writes all of text to the terminal (waiting while it is busy).
void writeTerminal(const std::string& text);
// Waits up to timeoutMs for input; true when some is there.
bool waitForTerminalInput(int timeoutMs);
// Reads what input there is without waiting; 0 when none.
long readTerminal(char* buffer, unsigned long size);

}  // namespace plat::term
