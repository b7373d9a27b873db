/*
 * Converts both ways between code page 437 bytes and Unicode, with UTF-8 as the outside form.
 * Output looks a code up in the font table and encodes the result; input decodes one sequence to a
 * code point, which a search of the same table turns back into a code. No state is kept between
 * calls: the caller holds the string and the read position.
 */
#include "platform/cp437_text.h"

#include "platform/fonts/cp437.h"

namespace plat::cp437 {

void appendUtf8(std::string& out, char32_t codePoint) {
    const uint32_t c = codePoint;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9: the top bits 3, then the low six bits 29 hex.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendCharacter(std::string& out, uint8_t code) {
    appendUtf8(out, code == 0 ? U' ' : fonts::kCp437ToUnicode[code]);
}

int fromUnicode(char32_t codePoint) {
    if (codePoint >= 0x20 && codePoint < 0x7F) return static_cast<int>(codePoint);
    // The high half is searched before the control codes, so a character found in both gets its
    // high code.
    for (int code = 0x80; code < 256; ++code)
        if (fonts::kCp437ToUnicode[code] == codePoint) return code;
    for (int code = 1; code < 0x20; ++code)
        if (fonts::kCp437ToUnicode[code] == codePoint) return code;
    return -1;
}

int32_t decodeUtf8(const std::string& text, size_t* at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const size_t start = *at;
    // At the end the position stays put, so a loop must test for the end itself.
    if (start >= text.size()) return -1;
    const uint8_t lead = byte(start);
    int length = 1;
    int32_t value = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4, value = lead & 0x07;
    } else if (lead >= 0xE0) {
        // Leads from F8 up also land here and are refused through length 0.
        length = lead < 0xF0 ? 3 : 0;
        value = lead & 0x0F;
    } else if (lead >= 0xC2) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0x80) {
        length = 0;
    }
    // Stepping a single byte past a bad or cut-off sequence lets the next call pick up at the
    // following byte.
    if (length == 0 || start + length > text.size()) {
        *at = start + 1;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(start + i);
        if ((next & 0xC0) != 0x80) {
            *at = start + 1;
            return -1;
        }
        // E2 82 AC grows from 2 to 82 to 20AC hex.
        value = (value << 6) | (next & 0x3F);
    }
    *at = start + length;
    return value;
}

}  // namespace plat::cp437
