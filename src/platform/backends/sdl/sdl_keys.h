// Translation of the window's key presses and text input into key codes.
#pragma once

#include <SDL.h>

#include <string>

namespace plat::sdl {

enum class KeyAction { None, Code, Extended, Break, ToggleFullScreen };

struct TranslatedKey {
    KeyAction action = KeyAction::None;
    int code = 0;  // the character code, or the scan code of an extended key
};

// A key press. Printable characters come as text input instead (None here),
// except with Ctrl, where letters give Ctrl-A..Ctrl-Z (1..26).
TranslatedKey translateKeyDown(SDL_Keycode key, Uint16 modifiers);
// Pushes the code page 437 codes of text input; characters the code page
// lacks are dropped.
void pushTextInput(const std::string& utf8);

}  // namespace plat::sdl
