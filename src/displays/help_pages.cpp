// The help pages: one screen each, paged forward by any key or button, left
// with Escape (or left and right buttons, or Ctrl-C).
#include "displays/help_pages.h"

#include "devices/console.h"
#include "displays/help_texts.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kLeaveChord = 3;

void writePieces(std::span<const HelpPiece> pieces) {
    for (const HelpPiece& piece : pieces) {
        plat::text::setTextColour(piece.colour);
        plat::text::writeText(piece.text);
    }
}

// One key line: the key right-aligned, its meaning, the mouse buttons that
// do the same; a long meaning goes on below, indented.
void writeKeyLine(const HelpKey& key) {
    plat::text::setTextColour(kHelpKeyColour);
    plat::text::printFormatted("%*s", kHelpKeyWidth, key.key);
    plat::text::setTextColour(kHelpProseColour);
    plat::text::printFormatted(": %s", key.meaning);
    if (key.mouse != nullptr) {
        plat::text::setTextColour(kHelpMouseColour);
        plat::text::printFormatted("  %s", key.mouse);
    }
    plat::text::writeText("\n\r");
    if (key.secondLine != nullptr) {
        plat::text::setTextColour(kHelpProseColour);
        plat::text::printFormatted("%*s%s\n\r", kHelpSecondLineIndent, "", key.secondLine);
    }
}

void writePage(const HelpPage& page) {
    clearTextScreen();
    writePieces(page.intro);
    if (!page.keys.empty()) {
        plat::text::setTextColour(kHelpHeadingColour);
        plat::text::writeText(kHelpKeysHeading);
        for (const HelpKey& key : page.keys) writeKeyLine(key);
    }
    writePieces(page.outro);
    writePieces(kHelpPrompt);
}

}  // namespace

int16_t showHelp() {
    int16_t code = 0;
    for (const HelpPage& page : kHelpPages) {
        writePage(page);
        code = waitKeyOrButton();
        // An extended key turns one page, not two.
        if (code == 0) code = static_cast<int16_t>(readKeyCode());
        if (code == kLeaveChord || code == plat::keys::kEscape) break;
    }
    return code;
}
