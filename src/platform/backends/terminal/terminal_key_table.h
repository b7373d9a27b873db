// The terminal's special keys and the DOS scan codes they give. Terminals
// send them as escape sequences: CSI (ESC [) with a final letter or a number
// and '~', or SS3 (ESC O) with a final letter; an xterm-style modifier
// parameter (CSI 1;5A) picks the Shift, Ctrl or Alt code of the key.
#pragma once

#include "platform/keyboard.h"

namespace plat::term {

// Scan codes of one key: plain, with Shift, with Ctrl, with Alt.
struct KeyScanCodes {
    int plain, shift, ctrl, alt;
};

inline constexpr KeyScanCodes kUpKey{keys::kScanUp, keys::kScanUp, 141, 152};
inline constexpr KeyScanCodes kDownKey{keys::kScanDown, keys::kScanDown, 145, 160};
inline constexpr KeyScanCodes kLeftKey{keys::kScanLeft, keys::kScanLeft, 115, 155};
inline constexpr KeyScanCodes kRightKey{keys::kScanRight, keys::kScanRight, 116, 157};
inline constexpr KeyScanCodes kHomeKey{keys::kScanHome, keys::kScanHome, 119, 151};
inline constexpr KeyScanCodes kEndKey{keys::kScanEnd, keys::kScanEnd, 117, 159};
inline constexpr KeyScanCodes kPgUpKey{keys::kScanPgUp, keys::kScanPgUp, 132, 153};
inline constexpr KeyScanCodes kPgDnKey{keys::kScanPgDn, keys::kScanPgDn, 118, 161};
inline constexpr KeyScanCodes kInsKey{keys::kScanIns, keys::kScanIns, 146, 162};
inline constexpr KeyScanCodes kDelKey{keys::kScanDel, keys::kScanDel, 147, 163};
inline constexpr KeyScanCodes kBackTabKey{15, 15, 148, 165};
// F1..F10 run 59..68 plain, 84..93 shifted, 94..103 with Ctrl, 104..113 with Alt.
constexpr KeyScanCodes functionKey(int n) {
    return n <= 10 ? KeyScanCodes{58 + n, 83 + n, 93 + n, 103 + n}
                   : KeyScanCodes{122 + n, 124 + n, 126 + n, 128 + n};  // F11, F12
}

// CSI or SS3 with a final letter.
struct FinalKey {
    char final;
    KeyScanCodes codes;
};
inline constexpr FinalKey kFinalKeys[] = {
    {'A', kUpKey},         {'B', kDownKey},       {'C', kRightKey},      {'D', kLeftKey},
    {'H', kHomeKey},       {'F', kEndKey},        {'P', functionKey(1)}, {'Q', functionKey(2)},
    {'R', functionKey(3)}, {'S', functionKey(4)}, {'Z', kBackTabKey},
};

// CSI number ~ (VT220 style).
struct NumberedKey {
    int number;
    KeyScanCodes codes;
};
inline constexpr NumberedKey kNumberedKeys[] = {
    {1, kHomeKey},        {2, kInsKey},          {3, kDelKey},          {4, kEndKey},
    {5, kPgUpKey},        {6, kPgDnKey},         {7, kHomeKey},         {8, kEndKey},
    {11, functionKey(1)}, {12, functionKey(2)},  {13, functionKey(3)},  {14, functionKey(4)},
    {15, functionKey(5)}, {17, functionKey(6)},  {18, functionKey(7)},  {19, functionKey(8)},
    {20, functionKey(9)}, {21, functionKey(10)}, {23, functionKey(11)}, {24, functionKey(12)},
};

// The Linux console's F1..F5: CSI [ A .. CSI [ E.
inline constexpr FinalKey kLinuxConsoleKeys[] = {
    {'A', functionKey(1)}, {'B', functionKey(2)}, {'C', functionKey(3)},
    {'D', functionKey(4)}, {'E', functionKey(5)},
};

// Alt with a letter or digit: the scan code of that key (ESC then the character).
inline constexpr char kAltLetterRows[3][11] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
inline constexpr int kAltLetterRowStart[3] = {16, 30, 44};
inline constexpr int kAltDigitOneScan = 120;  // Alt-1 .. Alt-9 120..128, Alt-0 129
inline constexpr int kAltMinusScan = 130, kAltEqualsScan = 131;

}  // namespace plat::term
