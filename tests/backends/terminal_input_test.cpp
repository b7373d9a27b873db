// The terminal's input decoder, as a table of byte strings and the events
// they give, with the cases of bytes split across reads and the lone Escape.
#include "platform/backends/terminal/terminal_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::term::InputDecoder;
using plat::term::InputEvent;
using plat::term::InputKind;

// Fields not set here keep the defaults of InputEvent, and the tests compare whole events, so an
// expected event also states what the decoder must leave alone.
InputEvent key(int code) {
    InputEvent e;
    e.kind = InputKind::Key;
    e.code = code;
    return e;
}

// The code is the scan number alone, without the 0 that goes before it in the key queue: Up is 72
// here, where the window tests read 0 and then 72.
InputEvent extended(int scan) {
    InputEvent e;
    e.kind = InputKind::ExtendedKey;
    e.code = scan;
    return e;
}

// A kind of its own with no code, so Ctrl-C can't be mistaken for key(3) or for extended(3), which
// Ctrl-Space gives.
InputEvent breakKey() {
    InputEvent e;
    e.kind = InputKind::Break;
    return e;
}

// Buttons count 0 left, 1 right, 2 middle, which is not the order of the SGR reports: there 1 is
// the middle and 2 the right, so the table expects the two swapped. Column and row are those of
// the report, counted from 1.
InputEvent button(int b, bool pressed, int column, int row) {
    InputEvent e;
    e.kind = InputKind::MouseButton;
    e.button = b;
    e.pressed = pressed;
    e.column = column;
    e.row = row;
    return e;
}

// No button is set, so a drag (report 32) and a plain move (report 35) are both expected as this
// same event.
InputEvent motion(int column, int row) {
    InputEvent e;
    e.kind = InputKind::MouseMove;
    e.column = column;
    e.row = row;
    return e;
}

// The flag follows from a 4 among the listed attributes: 62;4;22 has it, 1;2 has not.
InputEvent attributes(bool sixel) {
    InputEvent e;
    e.kind = InputKind::Attributes;
    e.sixel = sixel;
    return e;
}

// Used for failure messages only. Width and height are not printed; the tests of the size answers
// check those field by field.
std::string describe(const std::vector<InputEvent>& events) {
    std::string s;
    for (const InputEvent& e : events)
        s += "[kind " + std::to_string(int(e.kind)) + " code " + std::to_string(e.code) + " button " +
             std::to_string(e.button) + (e.pressed ? " down" : "") + " at " + std::to_string(e.column) + "," +
             std::to_string(e.row) + (e.sixel ? " sixel" : "") + "]";
    return s;
}

// Decodes the input whole and then as it would come after a quiet moment.
std::vector<InputEvent> decodeAll(const std::string& bytes) {
    // A new decoder for each call, so bytes held back by one input can't leak into the next.
    InputDecoder decoder;
    std::vector<InputEvent> events;
    plat::term::decodeInput(decoder, bytes.data(), bytes.size(), events);
    // Gives out what the decoder still holds. A lone Escape could be the start of a sequence, so
    // without this step that case would end with no event.
    plat::term::flushPending(decoder, events);
    return events;
}

// The bytes are a std::string, not a C string, because the Ctrl-Space case is a single zero byte,
// which would end a C string at once.
struct DecodeCase {
    const char* label;
    std::string bytes;
    std::vector<InputEvent> expected;
};

TEST(TerminalInputTest, DecodesKeysMouseAndAnswers) {
    // Where a letter or digit follows \x1b and could be read as a hex digit, the literal is split:
    // "\x1bA" would be one escape of three digits, not Escape and A. In the numbered sequences the
    // second parameter is 1 plus the modifiers, Shift 1, Alt 2 and Ctrl 4, so 1;5D is Ctrl-Left. A
    // mouse report adds 16 for Ctrl, and 64 marks the wheel, which gives no event.
    const DecodeCase cases[] = {
        {"printable characters", "aZ7 ", {key('a'), key('Z'), key('7'), key(' ')}},
        {"Enter, Tab, Backspace as DEL and as BS", "\r\t\x7f\x08", {key(13), key(9), key(8), key(8)}},
        {"Ctrl letters other than C", "\x01\x1a", {key(1), key(26)}},
        {"Ctrl-C is the break", "\x03", {breakKey()}},
        {"Ctrl-Space is the extended key 3, never a lone 0", std::string(1, '\0'), {extended(3)}},
        {"lone Escape after quiet", "\x1b", {key(27)}},
        {"arrows, normal mode",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {extended(72), extended(80), extended(77), extended(75)}},
        {"arrows, application mode", "\x1bOA\x1bOD", {extended(72), extended(75)}},
        {"Home and End, three spellings",
         "\x1b[H\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {extended(71), extended(79), extended(71), extended(79), extended(71), extended(79)}},
        {"Ins, Del, PgUp, PgDn",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {extended(82), extended(83), extended(73), extended(81)}},
        {"F1..F4 as SS3",
         "\x1bOP\x1bOQ\x1bOR\x1bOS",
         {extended(59), extended(60), extended(61), extended(62)}},
        {"F1, F5, F10, F11, F12 numbered",
         "\x1b[11~\x1b[15~\x1b[21~\x1b[23~\x1b[24~",
         {extended(59), extended(63), extended(68), extended(133), extended(134)}},
        {"Linux console F1 and F5", "\x1b[[A\x1b[[E", {extended(59), extended(63)}},
        {"Shift-Tab", "\x1b[Z", {extended(15)}},
        {"Ctrl-Left, Ctrl-Right, Ctrl-Home, Ctrl-End",
         "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F",
         {extended(115), extended(116), extended(119), extended(117)}},
        {"Ctrl-PgUp, Ctrl-PgDn", "\x1b[5;5~\x1b[6;5~", {extended(132), extended(118)}},
        {"Shift-F1, Ctrl-F2, Alt-F10, Shift-F12",
         "\x1b[1;2P\x1b[1;5Q\x1b[21;3~\x1b[24;2~",
         {extended(84), extended(95), extended(113), extended(136)}},
        {"Alt-Up", "\x1b[1;3A", {extended(152)}},
        {"Alt with letters and digits",
         "\x1bq\x1b"
         "A\x1bm\x1b"
         "1\x1b"
         "0",
         {extended(16), extended(30), extended(50), extended(120), extended(129)}},
        {"Escape then Escape", "\x1b\x1b", {key(27), key(27)}},
        {"UTF-8 in code page 437", "\xc3\xa9\xc2\xb0\xe2\x96\x91", {key(130), key(248), key(176)}},
        {"UTF-8 outside code page 437 is dropped",
         "\xe2\x82\xac"
         "x",
         {key('x')}},
        {"malformed UTF-8 is dropped", "\xff\x80y", {key('y')}},
        {"SGR mouse: left press and release",
         "\x1b[<0;10;5M\x1b[<0;10;5m",
         {button(0, true, 10, 5), button(0, false, 10, 5)}},
        {"SGR mouse: middle is the centre, right is right",
         "\x1b[<1;1;1M\x1b[<2;80;25M",
         {button(2, true, 1, 1), button(1, true, 80, 25)}},
        {"SGR mouse: motion with and without a button",
         "\x1b[<35;3;4M\x1b[<32;5;6M",
         {motion(3, 4), motion(5, 6)}},
        {"SGR mouse: wheel and modifier bits", "\x1b[<64;1;1M\x1b[<16;7;8M", {button(0, true, 7, 8)}},
        {"device attributes with and without sixel",
         "\x1b[?62;4;22c\x1b[?1;2c",
         {attributes(true), attributes(false)}},
        {"unknown sequences are skipped whole", "\x1b[?1049h\x1b[I\x1b[200~a", {key('a')}},
        {"a sequence cut by a control byte", "\x1b[12\rb", {key(13), key('b')}},
        {"an endless sequence is dropped", "\x1b[" + std::string(100, '1') + "~c", {key('c')}},
    };
    for (const DecodeCase& c : cases) {
        const std::vector<InputEvent> got = decodeAll(c.bytes);
        EXPECT_EQ(got, c.expected) << c.label << ": got " << describe(got);
    }
}

TEST(TerminalInputTest, PixelSizeAnswer) {
    // The answer names the height before the width, so 600;960 must come out as width 960 and
    // height 600.
    const std::vector<InputEvent> got = decodeAll("\x1b[4;600;960t");
    // Stops the test here if there is no event, since got[0] would then read past the end.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, InputKind::PixelSize);
    EXPECT_EQ(got[0].width, 960);
    EXPECT_EQ(got[0].height, 600);
}

TEST(TerminalInputTest, SixelGeometryAnswer) {
    std::vector<InputEvent> got = decodeAll("\x1b[?2;0;1000;1000S");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, InputKind::SixelLimit);
    EXPECT_EQ(got[0].width, 1000);
    EXPECT_EQ(got[0].height, 1000);
    // A failure status, or the answer about another item, gives no limit.
    EXPECT_TRUE(decodeAll("\x1b[?2;3;0S").empty());
    // The status is 0, success, but the item is 1 and not 2, so the item has to be checked as well
    // as the status.
    EXPECT_TRUE(decodeAll("\x1b[?1;0;256S").empty());
}

// Every split of a byte string across two reads gives the same events as
// the string in one read.
TEST(TerminalInputTest, SequencesSplitAcrossReads) {
    // Six events: Ctrl-Up, x, a two-byte UTF-8 character, a mouse press, F1 and Alt-Q. The cuts
    // therefore fall inside each form of sequence as well as between them.
    const std::string input = "\x1b[1;5Ax\xc3\xa9\x1b[<0;12;3M\x1bOP\x1bq";
    const std::vector<InputEvent> whole = decodeAll(input);
    ASSERT_EQ(whole.size(), 6u);
    // From 1 to one less than the length, so neither read is empty.
    for (size_t cut = 1; cut < input.size(); ++cut) {
        InputDecoder decoder;
        std::vector<InputEvent> events;
        plat::term::decodeInput(decoder, input.data(), cut, events);
        plat::term::decodeInput(decoder, input.data() + cut, input.size() - cut, events);
        // There is no flush in this loop: a cut just after an Escape must leave it held for the
        // second read, and a flush between the two would turn it into key 27. After the last byte
        // nothing may remain held.
        EXPECT_FALSE(plat::term::inputPending(decoder)) << "cut at " << cut;
        EXPECT_EQ(events, whole) << "cut at " << cut << ": got " << describe(events);
    }
}

// A sequence longer than the decoder keeps was decoded when it came in one
// read but dropped when it came in pieces. Around that length, one read and
// byte-by-byte reads must agree: kept up to 64 bytes before the final, dropped
// whole past that, and the key after it kept either way.
TEST(TerminalInputTest, OverlongSequenceSameWholeOrSplit) {
    for (const size_t head : {size_t(63), size_t(64), size_t(65), size_t(100)}) {
        // The head counts Escape and '[' too, so 64 means 62 zeros, followed by the final A and
        // then the key x.
        const std::string input = "\x1b[" + std::string(head - 2, '0') + "Ax";
        const std::vector<InputEvent> whole = decodeAll(input);
        InputDecoder decoder;
        std::vector<InputEvent> split;
        for (const char c : input) plat::term::decodeInput(decoder, &c, 1, split);
        plat::term::flushPending(decoder, split);
        EXPECT_EQ(split, whole) << head << " bytes: split " << describe(split) << ", whole "
                                << describe(whole);
        // With a head of 64 the sequence and the x each give an event; with 65 only the x is left.
        EXPECT_EQ(whole.size(), head <= 64 ? 2u : 1u) << head << " bytes: " << describe(whole);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(whole.back(), key('x')) << head << " bytes";
    }
}

TEST(TerminalInputTest, EscapeWaitsUntilQuiet) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    plat::term::decodeInput(decoder, "\x1b", 1, events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(plat::term::inputPending(decoder));
    // Escape followed after a quiet moment by '[' is two keys, not a sequence.
    plat::term::flushPending(decoder, events);
    // The flush has emptied the decoder, so '[' is now an ordinary character. Had the Escape still
    // been held, this byte would have opened a sequence and given no key.
    plat::term::decodeInput(decoder, "[", 1, events);
    EXPECT_EQ(events, (std::vector<InputEvent>{key(27), key('[')}));
}

}  // namespace
