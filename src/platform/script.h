// The input scripts (CELOVINE_SCRIPT): one command a line, `#` starting a
// comment line. The parser turns one line into a command or an error text.
//
//   key NAME [COUNT]     a key, COUNT times (names: script_keys.h)
//   type TEXT            the rest of the line, one key per character
//   click BUTTONS [X Y]  a chord of L, R, C (e.g. L-R), at X Y when given
//   move DX DY           mouse motion in mickeys
//   wait MS              the program runs that long with no input
//   snap FILE.png        the screen as an indexed-colour PNG
//   dump FILE.txt        the text screen as 25 lines of UTF-8
//   quit                 the run ends at once with status 0
#pragma once

#include <string>
#include <vector>

#include "platform/script_keys.h"

namespace plat::script {

enum class Op { None, Key, Type, Click, Move, Wait, Snap, Dump, Quit };

// Chord bits, as the mouse readers add them up.
constexpr int kLeftButton = 1, kRightButton = 2, kCentreButton = 4;

struct Command {
    Op op = Op::None;  // None: a blank or comment line
    // Key: one press repeated count times; Type: the presses of the text.
    std::vector<KeyPress> presses;
    int count = 1;
    int chord = 0;  // Click
    bool atPosition = false;
    int x = 0, y = 0;     // Click position, or Move motion
    unsigned waitMs = 0;  // Wait
    std::string path;     // Snap, Dump
};

constexpr int kMaxCount = 10000;
constexpr unsigned kMaxWaitMs = 3600000;  // an hour

// Parses one line (without its line end; a trailing '\r' is ignored). False
// with a message in error when the line is not a valid command.
bool parseLine(const std::string& line, Command& out, std::string& error);

}  // namespace plat::script
