// The page's special keys by their DOM key names and the key codes they
// give: an extended key is 0 followed by its scan code; the others are
// single character codes.
#pragma once

#include "platform/keyboard.h"

namespace plat::web {

struct NamedKey {
    const char* name;
    int code;
    bool extended;
};

inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", keys::kEnter, false},       {"Escape", keys::kEscape, false},
    {"Tab", keys::kTab, false},           {"Backspace", keys::kBackspace, false},
    {"ArrowUp", keys::kScanUp, true},     {"ArrowDown", keys::kScanDown, true},
    {"ArrowLeft", keys::kScanLeft, true}, {"ArrowRight", keys::kScanRight, true},
    {"Home", keys::kScanHome, true},      {"End", keys::kScanEnd, true},
    {"PageUp", keys::kScanPgUp, true},    {"PageDown", keys::kScanPgDn, true},
    {"Insert", keys::kScanIns, true},     {"Delete", keys::kScanDel, true},
    {"F1", keys::kScanF1, true},          {"F2", keys::kScanF1 + 1, true},
    {"F3", keys::kScanF1 + 2, true},      {"F4", keys::kScanF1 + 3, true},
    {"F5", keys::kScanF1 + 4, true},      {"F6", keys::kScanF1 + 5, true},
    {"F7", keys::kScanF1 + 6, true},      {"F8", keys::kScanF1 + 7, true},
    {"F9", keys::kScanF1 + 8, true},      {"F10", keys::kScanF10, true},
    {"F11", keys::kScanF11, true},        {"F12", keys::kScanF12, true},
};

// Shift+Tab: the extended back-tab key.
constexpr int kScanBackTab = 15;

}  // namespace plat::web
