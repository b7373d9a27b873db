// The terminal's input bytes decoded into events: key codes as the keyboard
// queue takes them (a character code, or an extended key's scan code), the
// break key, SGR mouse reports and the terminal's answers to our queries.
// Bytes may arrive split anywhere; an incomplete sequence waits for the rest,
// and a lone Escape is taken as the Escape key once the input has been quiet
// for a moment (flushPending).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat::term {

enum class InputKind {
    Key,          // code: a character code 1..255
    ExtendedKey,  // code: the scan code that follows 0
    Break,        // Ctrl-C
    MouseButton,  // button 0 left, 1 right, 2 centre; pressed; column, row
    MouseMove,    // column, row
    Attributes,   // the terminal's primary device attributes; sixel says whether it draws sixel
    PixelSize,    // the text area in pixels: width, height
    SixelLimit,   // the largest sixel image the terminal draws: width, height
};

struct InputEvent {
    InputKind kind = InputKind::Key;
    int code = 0;
    int button = 0;
    bool pressed = false;
    int column = 0, row = 0;  // 1-based terminal cell
    bool sixel = false;
    int width = 0, height = 0;
    bool operator==(const InputEvent&) const = default;
};

struct InputDecoder {
    std::string pending;    // the start of a sequence not yet complete
    bool skipping = false;  // inside an overlong sequence, dropped up to its end
};

// Decodes bytes, appending the events they complete.
void decodeInput(InputDecoder& decoder, const char* bytes, size_t count, std::vector<InputEvent>& events);
// The input has been quiet: whatever is pending is taken as it stands (a
// lone Escape as the Escape key, a cut-off sequence dropped).
void flushPending(InputDecoder& decoder, std::vector<InputEvent>& events);
inline bool inputPending(const InputDecoder& decoder) {
    return !decoder.pending.empty();
}

}  // namespace plat::term
