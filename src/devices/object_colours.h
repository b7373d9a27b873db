// The colour of every object kind in each of the three symbol sets, in the
// 16-colour numbering (0 black .. 15 white). Every display that draws objects
// takes its colours from this one table.
#pragma once

#include <cstdint>

constexpr int kSymbolSetCount = 3;
constexpr int kSymbolKindCount = 18;

// Rows: symbol set 0..2; columns: SymbolKind 0..17 (Sun, Mercury .. Pluto,
// Moon, magnitude classes 1..3, hidden, spare, periodic comet, other comet).
constexpr int16_t objectColours[kSymbolSetCount][kSymbolKindCount] = {
    {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14, 15, 7, 8, 0, 11, 12, 13},
    {14, 11, 13, 9, 12, 9, 10, 2, 3, 8, 15, 15, 7, 8, 0, 11, 12, 13},
    {14, 15, 15, 9, 12, 14, 14, 2, 3, 8, 15, 15, 7, 8, 0, 11, 12, 13},
};

// The colour of a kind in a set; out-of-range arguments give set 0 / colour 0.
inline int16_t objectColour(int symbolSet, int kind) {
    if (kind < 0 || kind >= kSymbolKindCount) return 0;
    if (symbolSet < 0 || symbolSet >= kSymbolSetCount) symbolSet = 0;
    return objectColours[symbolSet][kind];
}
