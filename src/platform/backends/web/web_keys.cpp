/*
 * Turns one key press into an action and code by trying the special cases first and the general
 * ones after. Chords with a meaning of their own are picked out by name, then a name of one code
 * point is taken as a typed character, and what remains is looked up in kNamedKeys. No state is
 * kept, and a press nothing matches comes back as KeyAction::None.
 */
#include "platform/backends/web/web_keys.h"

#include <cstring>
#include <string>

#include "platform/backends/web/web_key_table.h"
#include "platform/backends/web/web_page.h"
#include "platform/cp437_text.h"

namespace plat::web {

namespace {

TranslatedKey namedKey(const char* keyName) {
    for (const NamedKey& entry : kNamedKeys)
        if (std::strcmp(entry.name, keyName) == 0)
            return TranslatedKey{entry.extended ? KeyAction::Extended : KeyAction::Code, entry.code};
    return TranslatedKey{};
}

// The one character a key name of one code point stands for; -1 otherwise.
int32_t singleCharacter(const char* keyName) {
    const std::string text = keyName;
    size_t at = 0;
    const int32_t codePoint = cp437::decodeUtf8(text, &at);
    // "Enter" decodes to E with four bytes left over, so it counts as a name, not a character.
    return at == text.size() ? codePoint : -1;
}

}  // namespace

TranslatedKey translatePageKey(const char* keyName, int modifiers) {
    const bool ctrl = (modifiers & kCtrl) != 0;
    const bool alt = (modifiers & kAlt) != 0;
    const std::string name = keyName;
    if (alt && name == "Enter") return TranslatedKey{KeyAction::ToggleFullScreen, 0};
    if ((ctrl && name == "Pause") || name == "Cancel") return TranslatedKey{KeyAction::Break, 0};
    // Has to come before the table lookup, which ignores modifiers and would give a plain Tab.
    if (name == "Tab" && (modifiers & kShift) != 0) return TranslatedKey{KeyAction::Extended, kScanBackTab};
    const int32_t character = singleCharacter(keyName);
    if (character < 0) return namedKey(keyName);
    // Setting bit 0x20 folds the case: C (67) becomes c (99), and 99 - 97 + 1 gives 3, with or
    // without Shift.
    if (ctrl && ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')))
        return TranslatedKey{KeyAction::Code, (character | 0x20) - 'a' + 1};
    if (ctrl || alt) return TranslatedKey{};
    const int code = cp437::fromUnicode(static_cast<char32_t>(character));
    return code > 0 ? TranslatedKey{KeyAction::Code, code} : TranslatedKey{};
}

}  // namespace plat::web
