// What a misspelt option was probably meant to be: the nearest option of the
// command line by edits, or one whose name begins the given word
// (--lattitude for --lat).
#pragma once

#include <string>
#include <vector>

// The long names ("--lat") of the options. Returns the nearest of them to
// the given word, or "" when none is near enough to suggest.
std::string nearestOption(const std::string& given, const std::vector<std::string>& options);
