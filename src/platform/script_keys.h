// The key names of the input scripts and the key codes they stand for.
#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace plat::script {

// One key press as the keyboard queue receives it: a character code, an
// extended key (0 then the scan code), or the break request.
struct KeyPress {
    int code = 0;
    bool extended = false;
    bool isBreak = false;
};

struct NamedKey {
    std::string_view name;  // matched without regard to case
    KeyPress press;
};

inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", {keys::kEnter, false, false}},
    {"Esc", {keys::kEscape, false, false}},
    {"Tab", {keys::kTab, false, false}},
    {"Backspace", {keys::kBackspace, false, false}},
    {"Space", {' ', false, false}},
    {"Up", {keys::kScanUp, true, false}},
    {"Down", {keys::kScanDown, true, false}},
    {"Left", {keys::kScanLeft, true, false}},
    {"Right", {keys::kScanRight, true, false}},
    {"Home", {keys::kScanHome, true, false}},
    {"End", {keys::kScanEnd, true, false}},
    {"PgUp", {keys::kScanPgUp, true, false}},
    {"PgDn", {keys::kScanPgDn, true, false}},
    {"Ins", {keys::kScanIns, true, false}},
    {"Del", {keys::kScanDel, true, false}},
    {"F1", {keys::kScanF1, true, false}},
    {"F2", {keys::kScanF1 + 1, true, false}},
    {"F3", {keys::kScanF1 + 2, true, false}},
    {"F4", {keys::kScanF1 + 3, true, false}},
    {"F5", {keys::kScanF1 + 4, true, false}},
    {"F6", {keys::kScanF1 + 5, true, false}},
    {"F7", {keys::kScanF1 + 6, true, false}},
    {"F8", {keys::kScanF1 + 7, true, false}},
    {"F9", {keys::kScanF1 + 8, true, false}},
    {"F10", {keys::kScanF10, true, false}},
    {"F11", {keys::kScanF11, true, false}},
    {"F12", {keys::kScanF12, true, false}},
    {"Ctrl-Break", {0, false, true}},
};

// The press a script key name stands for: one printable character as itself,
// a name of the table, or Ctrl-A..Ctrl-Z (codes 1..26). False when unknown.
bool keyFromName(std::string_view name, KeyPress& out);

}  // namespace plat::script
