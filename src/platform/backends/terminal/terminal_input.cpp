// Decoding of the terminal's input: plain bytes, UTF-8 characters, escape
// sequences of the special keys (through the tables of terminal_key_table.h),
// Alt with a character, SGR mouse reports and the answers to our queries.
#include "platform/backends/terminal/terminal_input.h"

#include <algorithm>
#include <iterator>

#include "platform/backends/terminal/terminal_key_table.h"
#include "platform/cp437_text.h"
#include "platform/keyboard.h"

namespace plat::term {

namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kMaxSequenceBytes = 64;  // a longer sequence is noise and is dropped whole
constexpr int kMaxParameters = 8;
constexpr int kMaxParameterValue = 99999;
constexpr int kCtrlC = 3, kDel = 0x7F;
constexpr int kCtrlSpaceScan = 3;  // Ctrl-Space (byte 0) is the extended key 0, 3

// A control sequence's parts: ESC [ prefix parameters final.
struct ControlSequence {
    char prefix = 0;  // '<', '?', '>', '=' or 0
    int parameters[kMaxParameters] = {};
    int count = 0;
    char final = 0;
};

// How much of the input at a position makes one token: its length, or 0
// while it is incomplete.
using Length = size_t;

InputEvent keyEvent(int code) {
    InputEvent e;
    e.kind = InputKind::Key;
    e.code = code;
    return e;
}

InputEvent extendedEvent(int scan) {
    InputEvent e;
    e.kind = InputKind::ExtendedKey;
    e.code = scan;
    return e;
}

// The code an xterm modifier parameter (1 + Shift 1, Alt 2, Ctrl 4) picks.
int modifiedScan(const KeyScanCodes& codes, int modifier) {
    const int bits = modifier > 1 ? modifier - 1 : 0;
    if (bits & 4) return codes.ctrl;
    if (bits & 2) return codes.alt;
    if (bits & 1) return codes.shift;
    return codes.plain;
}

template <typename Table>
const KeyScanCodes* findFinal(const Table& table, char final) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [final](const FinalKey& k) { return k.final == final; });
    return found == std::end(table) ? nullptr : &found->codes;
}

const KeyScanCodes* findNumbered(int number) {
    const auto found = std::find_if(std::begin(kNumberedKeys), std::end(kNumberedKeys),
                                    [number](const NumberedKey& k) { return k.number == number; });
    return found == std::end(kNumberedKeys) ? nullptr : &found->codes;
}

// The scan code of Alt with a character, or 0.
int altScan(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (int row = 0; row < 3; ++row)
        for (int i = 0; kAltLetterRows[row][i] != '\0'; ++i)
            if (kAltLetterRows[row][i] == c) return kAltLetterRowStart[row] + i;
    if (c >= '1' && c <= '9') return kAltDigitOneScan + (c - '1');
    if (c == '0') return kAltDigitOneScan + 9;
    if (c == '-') return kAltMinusScan;
    if (c == '=') return kAltEqualsScan;
    return 0;
}

// Splits the body of a control sequence (between ESC [ and the final byte).
ControlSequence parseBody(const std::string& body, char final) {
    ControlSequence seq;
    seq.final = final;
    size_t i = 0;
    if (!body.empty() && (body[0] == '<' || body[0] == '?' || body[0] == '>' || body[0] == '=')) {
        seq.prefix = body[0];
        i = 1;
    }
    int value = 0;
    bool any = false;
    for (; i <= body.size(); ++i) {
        const char c = i < body.size() ? body[i] : ';';
        if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + (c - '0'), kMaxParameterValue);
            any = true;
        } else if (c == ';' || c == ':') {
            if (seq.count < kMaxParameters) seq.parameters[seq.count++] = value;
            value = 0;
        }
    }
    if (!any && seq.count == 1) seq.count = 0;  // "ESC [ A" has no parameters
    return seq;
}

void mouseReport(const ControlSequence& seq, std::vector<InputEvent>& events) {
    if (seq.count < 3) return;
    const int code = seq.parameters[0];
    InputEvent e;
    e.column = seq.parameters[1];
    e.row = seq.parameters[2];
    if (code & 64) return;  // the wheel: no such button on the mouse
    if (code & 32) {
        e.kind = InputKind::MouseMove;
        events.push_back(e);
        return;
    }
    static constexpr int kDriverButton[4] = {0, 2, 1, -1};  // terminal left, middle, right
    e.button = kDriverButton[code & 3];
    if (e.button < 0) return;
    e.kind = InputKind::MouseButton;
    e.pressed = seq.final == 'M';
    events.push_back(e);
}

void controlSequence(const ControlSequence& seq, std::vector<InputEvent>& events) {
    if (seq.prefix == '<') {
        if (seq.final == 'M' || seq.final == 'm') mouseReport(seq, events);
        return;
    }
    if (seq.prefix == '?' && seq.final == 'S') {
        // The graphics attributes: item 2 (sixel geometry), status 0 (done), width, height.
        if (seq.count < 4 || seq.parameters[0] != 2 || seq.parameters[1] != 0) return;
        InputEvent e;
        e.kind = InputKind::SixelLimit;
        e.width = seq.parameters[2];
        e.height = seq.parameters[3];
        events.push_back(e);
        return;
    }
    if (seq.prefix == '?') {
        if (seq.final != 'c') return;
        InputEvent e;
        e.kind = InputKind::Attributes;
        for (int i = 1; i < seq.count; ++i) e.sixel = e.sixel || seq.parameters[i] == 4;
        events.push_back(e);
        return;
    }
    if (seq.prefix != 0) return;
    if (seq.final == 't') {
        if (seq.count >= 3 && seq.parameters[0] == 4) {
            InputEvent e;
            e.kind = InputKind::PixelSize;
            e.height = seq.parameters[1];
            e.width = seq.parameters[2];
            events.push_back(e);
        }
        return;
    }
    const int modifier = seq.count >= 2 ? seq.parameters[1] : 1;
    const KeyScanCodes* codes = nullptr;
    if (seq.final == '~')
        codes = seq.count >= 1 ? findNumbered(seq.parameters[0]) : nullptr;
    else
        codes = findFinal(kFinalKeys, seq.final);
    if (codes != nullptr) events.push_back(extendedEvent(modifiedScan(*codes, modifier)));
}

// An overlong sequence from at, its first kMaxSequenceBytes bytes seen up to
// from: its length through its final byte, or up to a byte that cannot be in
// it; 0 while it goes on (decodeInput then drops it and skips the rest).
Length skipOverlong(const std::string& in, size_t at, size_t from) {
    for (size_t i = from; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x20 || c > 0x7E) return i - at;
        if (c >= 0x40) return i + 1 - at;
    }
    return 0;
}

// ESC [ ...: the length of the sequence, 0 while incomplete.
Length decodeCsi(const std::string& in, size_t at, std::vector<InputEvent>& events) {
    const size_t start = at + 2;
    if (start < in.size() && in[start] == '[') {  // the Linux console's F1..F5
        if (start + 1 >= in.size()) return 0;
        const KeyScanCodes* codes = findFinal(kLinuxConsoleKeys, in[start + 1]);
        if (codes != nullptr) events.push_back(extendedEvent(codes->plain));
        return start + 2 - at;
    }
    for (size_t i = start; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // Past the longest sequence kept: dropped whole, as it is when it
        // arrives in pieces (decodeInput), so the way reads split it cannot
        // change what it decodes to.
        if (i - at > kMaxSequenceBytes) return skipOverlong(in, at, i);
        if (c >= 0x40 && c <= 0x7E) {
            controlSequence(parseBody(in.substr(start, i - start), static_cast<char>(c)), events);
            return i + 1 - at;
        }
        // A byte that cannot be in a sequence ends it unfinished: drop what came before.
        if (c < 0x20 || c > 0x7E) return i - at;
    }
    return 0;
}

// ESC O x: the application-mode cursor and function keys.
Length decodeSs3(const std::string& in, size_t at, std::vector<InputEvent>& events) {
    if (at + 2 >= in.size()) return 0;
    const char final = in[at + 2];
    if (final == 'M') {
        events.push_back(keyEvent(keys::kEnter));  // the keypad's Enter
    } else if (const KeyScanCodes* codes = findFinal(kFinalKeys, final)) {
        events.push_back(extendedEvent(codes->plain));
    }
    return 3;
}

Length decodeEscape(const std::string& in, size_t at, std::vector<InputEvent>& events) {
    if (at + 1 >= in.size()) return 0;
    const char next = in[at + 1];
    if (next == '[') return decodeCsi(in, at, events);
    if (next == 'O') return decodeSs3(in, at, events);
    const int alt = altScan(next);
    if (alt != 0) {
        events.push_back(extendedEvent(alt));
        return 2;
    }
    events.push_back(keyEvent(keys::kEscape));
    return 1;
}

// One UTF-8 character as its code page 437 code (dropped when it has none).
Length decodeUtf8Character(const std::string& in, size_t at, std::vector<InputEvent>& events) {
    const unsigned char lead = static_cast<unsigned char>(in[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > in.size()) {
        // Wait for the rest only while what is there can still be a character.
        for (size_t i = at + 1; i < in.size(); ++i)
            if ((static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) return 1;
        return 0;
    }
    size_t next = at;
    const int32_t codePoint = cp437::decodeUtf8(in, &next);
    if (codePoint < 0) return 1;
    const int code = cp437::fromUnicode(static_cast<char32_t>(codePoint));
    if (code > 0) events.push_back(keyEvent(code));
    return next - at;
}

Length decodeOne(const std::string& in, size_t at, std::vector<InputEvent>& events) {
    const unsigned char b = static_cast<unsigned char>(in[at]);
    if (b == kEsc) return decodeEscape(in, at, events);
    if (b >= 0x80) return decodeUtf8Character(in, at, events);
    if (b == kCtrlC) {
        InputEvent e;
        e.kind = InputKind::Break;
        events.push_back(e);
    } else if (b == kDel) {
        events.push_back(keyEvent(keys::kBackspace));
    } else if (b == 0) {
        events.push_back(extendedEvent(kCtrlSpaceScan));
    } else {
        events.push_back(keyEvent(b));
    }
    return 1;
}

}  // namespace

void decodeInput(InputDecoder& decoder, const char* bytes, size_t count, std::vector<InputEvent>& events) {
    std::string& in = decoder.pending;
    size_t from = 0;
    // The rest of an overlong sequence: its parameters and its final byte.
    for (; decoder.skipping && from < count; ++from) {
        const unsigned char c = static_cast<unsigned char>(bytes[from]);
        if (c < 0x20 || c > 0x7E) {
            decoder.skipping = false;
            break;
        }
        if (c >= 0x40) decoder.skipping = false;
    }
    in.append(bytes + from, count - from);
    size_t at = 0;
    while (at < in.size()) {
        const Length used = decodeOne(in, at, events);
        if (used == 0) break;
        at += used;
    }
    in.erase(0, at);
    if (in.size() > kMaxSequenceBytes) {
        in.clear();
        decoder.skipping = true;
    }
}

void flushPending(InputDecoder& decoder, std::vector<InputEvent>& events) {
    const std::string rest = decoder.pending;
    decoder.pending.clear();
    if (rest.empty() || rest[0] != kEsc) return;  // a cut-off character is dropped
    events.push_back(keyEvent(keys::kEscape));
    // Escape typed on its own just before other keys: those keys as they are.
    InputDecoder after;
    decodeInput(after, rest.data() + 1, rest.size() - 1, events);
    if (inputPending(after)) flushPending(after, events);
}

}  // namespace plat::term
