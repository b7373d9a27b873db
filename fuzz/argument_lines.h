// A fuzz input read as a command line: the program's name, then each line of
// the input as one argument (NUL bytes left out, at most 40 words), with the
// argv array that points into them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ArgumentLines {
    std::vector<std::string> words;
    std::vector<char*> argv;  // words' texts, then nullptr
    int count() const { return static_cast<int>(words.size()); }
};

inline void readArgumentLines(const uint8_t* data, size_t size, const char* program, ArgumentLines& lines) {
    lines.words = {program};
    std::string word;
    for (size_t i = 0; i < size && lines.words.size() < 40; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.words.push_back(word);
            word.clear();
        } else if (c != '\0') {
            word += c;
        }
    }
    if (!word.empty()) lines.words.push_back(word);
    lines.argv.clear();
    for (std::string& w : lines.words) lines.argv.push_back(w.data());
    lines.argv.push_back(nullptr);
}
