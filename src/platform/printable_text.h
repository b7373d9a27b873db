// Text from files and the environment made safe to write to a terminal: a
// control character in it (an escape sequence that retitles the window or
// clears the screen) must not reach the terminal as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Longest part of a setting or path that a message quotes.
constexpr size_t kShownSettingBytes = 200;

// text with every byte outside printable ASCII (0x20..0x7E) written as \xHH
// and a backslash as \\, so the result holds no control character; at most
// maxBytes bytes of text are shown, a longer text ending in "...".
std::string printableText(std::string_view text, size_t maxBytes = std::string_view::npos);

}  // namespace plat
