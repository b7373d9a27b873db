// The window's special keys and the key codes they give: an extended key is
// 0 followed by its scan code; the others are single character codes.
#pragma once

#include <SDL.h>

#include "platform/keyboard.h"

namespace plat::sdl {

struct SpecialKey {
    SDL_Keycode key;
    int code;
    bool extended;
};

inline constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_RETURN, keys::kEnter, false},        {SDLK_KP_ENTER, keys::kEnter, false},
    {SDLK_ESCAPE, keys::kEscape, false},       {SDLK_TAB, keys::kTab, false},
    {SDLK_BACKSPACE, keys::kBackspace, false}, {SDLK_UP, keys::kScanUp, true},
    {SDLK_DOWN, keys::kScanDown, true},        {SDLK_LEFT, keys::kScanLeft, true},
    {SDLK_RIGHT, keys::kScanRight, true},      {SDLK_HOME, keys::kScanHome, true},
    {SDLK_END, keys::kScanEnd, true},          {SDLK_PAGEUP, keys::kScanPgUp, true},
    {SDLK_PAGEDOWN, keys::kScanPgDn, true},    {SDLK_INSERT, keys::kScanIns, true},
    {SDLK_DELETE, keys::kScanDel, true},       {SDLK_F1, keys::kScanF1, true},
    {SDLK_F2, keys::kScanF1 + 1, true},        {SDLK_F3, keys::kScanF1 + 2, true},
    {SDLK_F4, keys::kScanF1 + 3, true},        {SDLK_F5, keys::kScanF1 + 4, true},
    {SDLK_F6, keys::kScanF1 + 5, true},        {SDLK_F7, keys::kScanF1 + 6, true},
    {SDLK_F8, keys::kScanF1 + 7, true},        {SDLK_F9, keys::kScanF1 + 8, true},
    {SDLK_F10, keys::kScanF10, true},          {SDLK_F11, keys::kScanF11, true},
    {SDLK_F12, keys::kScanF12, true},
};

// The keypad's cursor keys while Num Lock is off (with it on they type digits).
inline constexpr SpecialKey kKeypadCursorKeys[] = {
    {SDLK_KP_8, keys::kScanUp, true},   {SDLK_KP_2, keys::kScanDown, true},
    {SDLK_KP_4, keys::kScanLeft, true}, {SDLK_KP_6, keys::kScanRight, true},
    {SDLK_KP_7, keys::kScanHome, true}, {SDLK_KP_1, keys::kScanEnd, true},
    {SDLK_KP_9, keys::kScanPgUp, true}, {SDLK_KP_3, keys::kScanPgDn, true},
    {SDLK_KP_0, keys::kScanIns, true},  {SDLK_KP_PERIOD, keys::kScanDel, true},
};

// Shift+Tab: the extended back-tab key.
constexpr int kScanBackTab = 15;

}  // namespace plat::sdl
