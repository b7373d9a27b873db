// The keyboard: a queue of key codes as the program reads them. An ordinary
// key is its character code (13 Enter, 27 Escape, 9 Tab, 8 Backspace, Ctrl-A..
// Ctrl-Z 1..26, printable characters as themselves); an extended key is 0
// followed by its scan code (72 Up, 80 Down, 75 Left, 77 Right, 71 Home,
// 79 End, 73 PgUp, 81 PgDn, 82 Ins, 83 Del, 59..68 F1..F10, 133/134 F11/F12).
//
// Every call here is an input poll: it lets the backend take its events (and,
// in a window, present the screen at most about 60 times a second) and runs
// the break hook when a break was requested.
#pragma once

#include <cstdint>

namespace plat::keys {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kTab = 9;
constexpr int kBackspace = 8;
constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77;
constexpr int kScanHome = 71, kScanEnd = 79, kScanPgUp = 73, kScanPgDn = 81;
constexpr int kScanIns = 82, kScanDel = 83, kScanF1 = 59, kScanF10 = 68;
constexpr int kScanF11 = 133, kScanF12 = 134;

bool keyWaiting();                   // a key code is queued (polls input first)
int readKey();                       // the next code, waiting (without CPU use) when none is queued
bool keyQueued();                    // for backends: a key code is queued (no poll)
void pushKey(int code);              // for backends: queue one code
void pushExtendedKey(int scanCode);  // queues 0 then scanCode
void clearKeys();

}  // namespace plat::keys
