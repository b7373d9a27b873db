/*
 * Turns SDL key presses and typed text into key codes. Translating a press only returns an action
 * for the window's event handler to carry out, while text goes straight into the keyboard queue.
 * Plain letter keys give no action, since their characters arrive as text input.
 */
#include "platform/backends/sdl/sdl_keys.h"

#include "platform/backends/sdl/sdl_key_table.h"
#include "platform/cp437_text.h"
#include "platform/keyboard.h"

namespace plat::sdl {

namespace {

TranslatedKey fromTable(const SpecialKey* begin, const SpecialKey* end, SDL_Keycode key) {
    for (const SpecialKey* entry = begin; entry != end; ++entry)
        if (entry->key == key)
            return TranslatedKey{entry->extended ? KeyAction::Extended : KeyAction::Code, entry->code};
    return TranslatedKey{};
}

}  // namespace

TranslatedKey translateKeyDown(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    // Must be tested before the table lookup, which ignores modifiers and would give a plain
    // Enter.
    if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
        return TranslatedKey{KeyAction::ToggleFullScreen, 0};
    if ((ctrl && key == SDLK_PAUSE) || key == SDLK_CANCEL) return TranslatedKey{KeyAction::Break, 0};
    if (key == SDLK_TAB && shift) return TranslatedKey{KeyAction::Extended, kScanBackTab};
    // Ctrl+A gives 1 and Ctrl+Z 26; Ctrl+C is thus the character 3, not a break.
    if (ctrl && key >= SDLK_a && key <= SDLK_z)
        return TranslatedKey{KeyAction::Code, static_cast<int>(key - SDLK_a) + 1};
    const TranslatedKey special = fromTable(std::begin(kSpecialKeys), std::end(kSpecialKeys), key);
    if (special.action != KeyAction::None) return special;
    if ((modifiers & KMOD_NUM) == 0)
        return fromTable(std::begin(kKeypadCursorKeys), std::end(kKeypadCursorKeys), key);
    return TranslatedKey{};
}

void pushTextInput(const std::string& utf8) {
    size_t at = 0;
    while (at < utf8.size()) {
        const int32_t codePoint = cp437::decodeUtf8(utf8, &at);
        // The loop ends only if decodeUtf8 moves at forward on malformed input too.
        if (codePoint < 0) continue;
        const int code = cp437::fromUnicode(static_cast<char32_t>(codePoint));
        // A 0 would read as the lead of an extended key.
        if (code > 0) keys::pushKey(code);
    }
}

}  // namespace plat::sdl
