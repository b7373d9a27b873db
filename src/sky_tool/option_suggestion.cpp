// The nearest option name by Levenshtein distance or by a shared beginning.
#include "sky_tool/option_suggestion.h"

#include <algorithm>
#include <cstddef>

namespace {

// Edits (insertions, deletions, replacements) that turn a into b.
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// The word without its value ("--lat=45N" is "--lat").
std::string withoutValue(const std::string& given) {
    return given.substr(0, given.find('='));
}

constexpr size_t kShortestSharedStart = 5;  // "--lat": the dashes and three letters

}  // namespace

std::string nearestOption(const std::string& given, const std::vector<std::string>& options) {
    const std::string word = withoutValue(given);
    std::string best;
    size_t bestDistance = 0;
    for (const std::string& option : options) {
        // An option the word begins wins a tie (--zon is nearer --zone than --lon).
        const bool begun = option.compare(0, word.size(), word) == 0;
        const size_t distance = 2 * editDistance(word, option) + (begun ? 0 : 1);
        if (best.empty() || distance < bestDistance) {
            best = option;
            bestDistance = distance;
        }
    }
    if (!best.empty() && bestDistance / 2 <= std::max<size_t>(2, word.size() / 4)) return best;
    // A longer spelling of an option's name, or a shortening of it.
    for (const std::string& option : options) {
        const std::string& shorter = option.size() < word.size() ? option : word;
        const std::string& longer = option.size() < word.size() ? word : option;
        if (shorter.size() >= kShortestSharedStart && longer.compare(0, shorter.size(), shorter) == 0)
            return option;
    }
    return "";
}
