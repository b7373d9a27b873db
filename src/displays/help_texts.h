// The fixed texts of the help pages: pieces of text with their colours, and
// the key tables that the pages build their key lines from.
#pragma once

#include <span>

constexpr int kHelpHeadingColour = 11;
constexpr int kHelpProseColour = 3;
constexpr int kHelpKeyColour = 12;
constexpr int kHelpMouseColour = 10;
constexpr int kHelpPromptColour = 7;

struct HelpPiece {
    int colour;
    const char* text;
};

// One line of a key table; mouse is nullptr when no button does the same,
// secondLine (shown indented below) nullptr when the meaning fits one line.
struct HelpKey {
    const char* key;
    const char* meaning;
    const char* mouse;
    const char* secondLine;
};

struct HelpPage {
    std::span<const HelpPiece> intro;  // heading and description
    std::span<const HelpKey> keys;     // empty when the page has no key table
    std::span<const HelpPiece> outro;  // after the key table
};

// Column at which a key's second line starts.
constexpr int kHelpSecondLineIndent = 22;
// Width in which key names are right-aligned.
constexpr int kHelpKeyWidth = 19;

// The pages in the order they are shown.
enum HelpPageIndex : int {
    kNoHelpPage = -1,
    kMouseHelpPage,
    kHorizonHelpPage,
    kZenithHelpPage,
    kSkyMapHelpPage,
    kOrbitTopHelpPage,
    kOrbitEdgeHelpPage,
    kJupiterHelpPage,
    kSizeHelpPage,
};

extern const char* const kHelpKeysHeading;
extern const std::span<const HelpPage> kHelpPages;
extern const std::span<const HelpPiece> kHelpPrompt;
