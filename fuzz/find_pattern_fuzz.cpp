// Matches arbitrary text against an arbitrary find pattern (the input split
// at its first NUL) and checks the answer against a plain dynamic-programming
// matcher: the whole text against the whole pattern, * any run, ? any one
// character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sky/find.h"

namespace {

bool referenceMatch(const std::string& text, const std::string& pattern) {
    // row[j]: the text read so far matches the first j pattern characters.
    std::vector<char> row(pattern.size() + 1, 0);
    row[0] = 1;
    for (size_t j = 0; j < pattern.size() && pattern[j] == '*'; ++j) row[j + 1] = 1;
    for (const char c : text) {
        std::vector<char> next(pattern.size() + 1, 0);
        for (size_t j = 0; j < pattern.size(); ++j) {
            if (pattern[j] == '*')
                next[j + 1] = next[j] || row[j + 1] || row[j];
            else if (pattern[j] == '?' || pattern[j] == c)
                next[j + 1] = row[j];
        }
        row = std::move(next);
    }
    return row[pattern.size()] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512) return 0;  // the box takes short patterns; long ones only slow the reference
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string text = input.substr(0, split);
    const std::string pattern = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string patternText = pattern.substr(0, pattern.find('\0'));
    const bool got = matchPattern(text.c_str(), patternText.c_str()) == 1;
    if (got != referenceMatch(text, patternText)) __builtin_trap();
    return 0;
}
