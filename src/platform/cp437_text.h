// Conversions between the program's code page 437 text and UTF-8, for the
// text dumps, the trace, scripts and window text input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::cp437 {

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t codePoint);
// The UTF-8 text of one code page 437 character as the screen shows it
// (code 0 as a blank).
void appendCharacter(std::string& out, uint8_t code);
// The code page 437 code of a code point, or -1 when the code page lacks it.
// Printable ASCII maps to itself.
int fromUnicode(char32_t codePoint);
// Decodes one UTF-8 sequence at text[*at], advancing *at; -1 when malformed.
int32_t decodeUtf8(const std::string& text, size_t* at);

}  // namespace plat::cp437
