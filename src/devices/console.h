// The text console routines that every text screen shares: the key wait that
// accepts a key or a mouse chord alike, the keyboard flush and the cursor.
#pragma once

#include <cstdint>

int16_t waitKeyOrButton();  // a chord code 1..7, or the first key code (0: extended)
// With a mouse present, waits for a chord (returned) or a waiting key (0,
// the key left queued); without one returns 0 at once.
int16_t waitChordOrKey();
int keyWaiting();   // non-zero when a key press is waiting
int readKeyCode();  // the console's unechoed key read (getch)
void flushKeys();
void setTextCursor(int visible);
void clearTextScreen();
void moveTextCursor(int column, int row);

// Waits for a key or a mouse chord; left button reads as Tab, right as Enter,
// left and right together as Escape. An extended key reads as 0 (its scan
// code is taken with it). Other codes pass unchanged.
int16_t fieldKey();

// Formatted text at a place of the current text window.
void printAt(int column, int row, const char* format, ...) __attribute__((format(printf, 3, 4)));
