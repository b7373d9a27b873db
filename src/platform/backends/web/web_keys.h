// Translation of the page's key presses (DOM key names) into key codes.
#pragma once

namespace plat::web {

enum class KeyAction { None, Code, Extended, Break, ToggleFullScreen };

struct TranslatedKey {
    KeyAction action = KeyAction::None;
    int code = 0;  // the character code, or the scan code of an extended key
};

// keyName is the DOM key name (a character, or "Enter", "ArrowUp"...);
// modifiers as in web_page.h. A character is its code page 437 code; with
// Ctrl a letter gives Ctrl-A..Ctrl-Z (1..26); characters the code page lacks
// and unknown names give None.
TranslatedKey translatePageKey(const char* keyName, int modifiers);

}  // namespace plat::web
