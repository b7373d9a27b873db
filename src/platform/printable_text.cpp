// Escaping of file and environment text for the standard streams.
#include "platform/printable_text.h"

namespace plat {

// The limit counts bytes of text before escaping, so the result can reach four times maxBytes,
// plus three for the dots.
std::string printableText(std::string_view text, size_t maxBytes) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    const bool cut = text.size() > maxBytes;
    if (cut) text = text.substr(0, maxBytes);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, 0xE9 would shift to a negative index into kHexDigits; unsigned, it
        // gives \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x20 && byte <= 0x7E) {
            out += c;
        } else {
            out += "\\x";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0F];
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace plat
