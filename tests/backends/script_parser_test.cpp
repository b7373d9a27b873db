/*
 * Pins down the script language one line at a time. parseLine turns a line into a Command, whose
 * op decides which of its other fields matter, and keyFromName turns a key name into a KeyPress.
 * Tables feed good and bad input to both, and bad lines are matched on a part of the message, so
 * the wording around it can change. Error messages quote script text, so the last tests cover the
 * escaping and cutting of such text too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/printable_text.h"
#include "platform/script.h"

namespace {

using plat::script::Command;
using plat::script::KeyPress;
using plat::script::Op;

struct KeyNameCase {
    const char* name;
    int code;
    // The code alone does not identify a key: 80 with this set is Down, while 80 without it is the
    // character P.
    bool extended;
    // Ctrl-Break has code 0, so this flag is what tells it apart.
    bool isBreak;
};

class ScriptKeyNameTest : public testing::TestWithParam<KeyNameCase> {};

TEST_P(ScriptKeyNameTest, NameGivesItsKeyCode) {
    const KeyNameCase& c = GetParam();
    KeyPress press;
    // A refused name leaves nothing useful in press, so the test stops here.
    ASSERT_TRUE(plat::script::keyFromName(c.name, press)) << c.name;
    EXPECT_EQ(press.code, c.code) << c.name;
    EXPECT_EQ(press.extended, c.extended) << c.name;
    EXPECT_EQ(press.isBreak, c.isBreak) << c.name;
}

// Single characters keep their case, so a and A are different keys, while longer names are
// accepted in lower case too, as esc and ctrl-z show. Ctrl with a letter gives the letter's place
// in the alphabet: A is 1 and Z is 26.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScriptKeyNameTest,
    testing::Values(KeyNameCase{"a", 'a', false, false}, KeyNameCase{"A", 'A', false, false},
                    KeyNameCase{"#", '#', false, false}, KeyNameCase{"~", '~', false, false},
                    KeyNameCase{"Enter", 13, false, false}, KeyNameCase{"esc", 27, false, false},
                    KeyNameCase{"Tab", 9, false, false}, KeyNameCase{"Backspace", 8, false, false},
                    KeyNameCase{"Space", ' ', false, false}, KeyNameCase{"Up", 72, true, false},
                    KeyNameCase{"Down", 80, true, false}, KeyNameCase{"Left", 75, true, false},
                    KeyNameCase{"Right", 77, true, false}, KeyNameCase{"Home", 71, true, false},
                    KeyNameCase{"End", 79, true, false}, KeyNameCase{"PgUp", 73, true, false},
                    KeyNameCase{"PgDn", 81, true, false}, KeyNameCase{"Ins", 82, true, false},
                    KeyNameCase{"Del", 83, true, false}, KeyNameCase{"F1", 59, true, false},
                    KeyNameCase{"F10", 68, true, false}, KeyNameCase{"F11", 133, true, false},
                    KeyNameCase{"F12", 134, true, false}, KeyNameCase{"Ctrl-A", 1, false, false},
                    KeyNameCase{"ctrl-z", 26, false, false}, KeyNameCase{"Ctrl-Break", 0, false, true}));

TEST(ScriptKeyNameTest, UnknownNamesAreRefused) {
    KeyPress press;
    // These are near misses: F0 and F13 lie just outside F1 to F12, Ctrl-1 has a digit where a
    // letter belongs, "ab" is neither one character nor a name, and \x7f is a single byte but a
    // control character.
    for (const char* name : {"", " ", "Enterr", "F13", "F0", "Ctrl-1", "Ctrl-", "ab", "\x7f"})
        EXPECT_FALSE(plat::script::keyFromName(name, press)) << '"' << name << '"';
}

// A refused line is recorded as a failure with the parser's own message, and the calling test goes
// on with the command as it stands.
Command parsed(const std::string& line) {
    Command command;
    std::string error;
    EXPECT_TRUE(plat::script::parseLine(line, command, error)) << line << ": " << error;
    return command;
}

TEST(ScriptParserTest, BlankAndCommentLinesAreNothing) {
    // A lone carriage return counts as blank, so a script with CR LF line ends keeps its empty
    // lines.
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
        EXPECT_EQ(parsed(line).op, Op::None) << '"' << line << '"';
}

TEST(ScriptParserTest, KeyWithAndWithoutCount) {
    Command once = parsed("key F1");
    EXPECT_EQ(once.op, Op::Key);
    EXPECT_EQ(once.count, 1);
    EXPECT_EQ(once.presses[0].code, 59);
    EXPECT_TRUE(once.presses[0].extended);
    // The comment and the carriage return after the count must both be dropped, or "3" would not
    // read as a number.
    Command many = parsed("key Down 3   # three rows down\r");
    EXPECT_EQ(many.count, 3);
    EXPECT_EQ(many.presses[0].code, 80);
    // '#' as the key itself is a key, not a comment.
    EXPECT_EQ(parsed("key #").presses[0].code, '#');
}

TEST(ScriptParserTest, TypeTakesTheRestOfTheLineLiterally) {
    // One blank separates the command from its text and the second belongs to the text, so the
    // expected string starts with a space. The # does not start a comment here.
    Command command = parsed("type  Hello # 1°");
    ASSERT_EQ(command.op, Op::Type);
    const std::string expected = " Hello # 1";
    // The degree sign is two bytes in UTF-8 but one key press, so ten plain characters and the
    // sign make 11 presses.
    ASSERT_EQ(command.presses.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(command.presses[i].code, expected[i]);
    EXPECT_EQ(command.presses.back().code, 0xF8);  // the degree sign of code page 437
}

TEST(ScriptParserTest, ClickChordsAndPosition) {
    // The chord is a sum with L as 1, R as 2 and C as 4, so L-C is 5 and L-C-R is 7. Order and
    // case do not matter: r-l is 3, the same as L-R.
    struct ChordCase {
        const char* line;
        int chord;
    } cases[] = {{"click L", 1},   {"click R", 2},   {"click C", 4},     {"click L-R", 3},
                 {"click L-C", 5}, {"click C-R", 6}, {"click L-C-R", 7}, {"click r-l", 3}};
    for (const ChordCase& c : cases) {
        Command command = parsed(c.line);
        EXPECT_EQ(command.op, Op::Click) << c.line;
        EXPECT_EQ(command.chord, c.chord) << c.line;
        EXPECT_FALSE(command.atPosition) << c.line;
    }
    Command placed = parsed("click L 320 96");
    // The position is optional, and this flag says whether x and y were given.
    EXPECT_TRUE(placed.atPosition);
    EXPECT_EQ(placed.x, 320);
    EXPECT_EQ(placed.y, 96);
}

TEST(ScriptParserTest, MoveWaitSnapDumpQuit) {
    // Move takes negative numbers, unlike the position of a click, where -1 is refused in the
    // error table below.
    Command move = parsed("move -8 16");
    EXPECT_EQ(move.op, Op::Move);
    EXPECT_EQ(move.x, -8);
    EXPECT_EQ(move.y, 16);
    Command wait = parsed("wait 250");
    EXPECT_EQ(wait.op, Op::Wait);
    EXPECT_EQ(wait.waitMs, 250u);
    // The check of the file ending ignores case, but the path is kept as written.
    Command snap = parsed("snap out/sky.PNG");
    EXPECT_EQ(snap.op, Op::Snap);
    EXPECT_EQ(snap.path, "out/sky.PNG");
    EXPECT_EQ(parsed("dump menu.txt").op, Op::Dump);
    EXPECT_EQ(parsed("quit").op, Op::Quit);
}

struct BadLineCase {
    const char* line;
    const char* messagePart;
};

class ScriptParserErrorTest : public testing::TestWithParam<BadLineCase> {};

TEST_P(ScriptParserErrorTest, BadLineIsRefusedWithAClearMessage) {
    Command command;
    std::string error;
    EXPECT_FALSE(plat::script::parseLine(GetParam().line, command, error)) << GetParam().line;
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << GetParam().line << " -> " << error;
}

// Several rows sit at an edge. Counts of 0 and 10001 are refused, and so is a wait of 3600001.
// "Key Enter" fails because command words, unlike key names, must be in lower case. "type " has
// its separator but no text, and ".png" has the ending but no name before it. A valid UTF-8
// character without a key and a byte that is not UTF-8 give the same "no key" message.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptParserErrorTest,
    testing::Values(
        BadLineCase{"kye Enter", "unknown command \"kye\""}, BadLineCase{"Key Enter", "unknown command"},
        BadLineCase{"key", "key needs a key name"}, BadLineCase{"key Enterr", "unknown key name \"Enterr\""},
        BadLineCase{"key a 0", "key count \"0\""}, BadLineCase{"key a 10001", "key count"},
        BadLineCase{"key a 2x", "key count \"2x\""}, BadLineCase{"key a 2 3", "key needs"},
        BadLineCase{"type", "type needs the text"}, BadLineCase{"type ", "type needs the text"},
        BadLineCase{"type \xE2\x82\xAC", "no key"}, BadLineCase{"type \xFF", "no key"},
        BadLineCase{"click", "click needs buttons"}, BadLineCase{"click X", "unknown buttons \"X\""},
        BadLineCase{"click L-L", "unknown buttons"}, BadLineCase{"click L-", "unknown buttons"},
        BadLineCase{"click LR", "unknown buttons"}, BadLineCase{"click L 5", "click needs"},
        BadLineCase{"click L -1 5", "click position"}, BadLineCase{"click L 5 40000", "click position"},
        BadLineCase{"move 1", "move needs"}, BadLineCase{"move 1 y", "move needs"},
        BadLineCase{"move 99999 0", "move needs"}, BadLineCase{"wait", "wait needs"},
        BadLineCase{"wait -5", "wait needs"}, BadLineCase{"wait 1.5", "wait needs"},
        BadLineCase{"wait 3600001", "wait needs"}, BadLineCase{"snap", "snap needs one file name"},
        BadLineCase{"snap sky.bmp", "must end in .png"}, BadLineCase{"snap .png", "must end in .png"},
        BadLineCase{"dump screen.png", "must end in .txt"}, BadLineCase{"dump a.txt b.txt", "dump needs"},
        BadLineCase{"quit now", "quit takes no arguments"}));

// A 10 MB word was quoted whole in the error, and a word carrying a terminal
// sequence reached standard error as it stood.
TEST(ScriptParserTest, ErrorsQuoteAShortEscapedPrefix) {
    Command command;
    std::string error;
    EXPECT_FALSE(plat::script::parseLine(std::string(10u << 20, 'x'), command, error));
    // The word is 10485760 bytes long, so this holds only if the message quotes a short piece of
    // it. The dots before the closing quote show that it was cut.
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("unknown command \"xxxxxxxx"), std::string::npos) << error;
    EXPECT_NE(error.find("...\""), std::string::npos) << error;
    EXPECT_FALSE(plat::script::parseLine("key \x1b]0;TITLE\x07", command, error));
    // The escape byte must arrive as the four characters \x1B, which a terminal prints instead of
    // obeying.
    EXPECT_NE(error.find("unknown key name \"\\x1B]0;TITLE\\x07\""), std::string::npos) << error;
}

TEST(PrintableTextTest, ControlBytesAreEscapedAndLongTextsCut) {
    const struct {
        const char* label;
        // A std::string can hold the zero byte of the last row, which is built with its length of
        // 3. A plain C string would end after the a.
        std::string text;
        // npos means no limit. The dots come on top of the limit: "abcdef" cut at 3 shows six
        // characters, and "abc" at 3 is not cut.
        size_t maxBytes;
        const char* shown;
    } cases[] = {
        {"plain text stays", "Halley 1986", std::string::npos, "Halley 1986"},
        {"escape and bell", "\x1b]0;T\x07", std::string::npos, "\\x1B]0;T\\x07"},
        {"line ends and delete", "a\r\n\x7f", std::string::npos, "a\\x0D\\x0A\\x7F"},
        {"bytes above ASCII", "\x9b\xff", std::string::npos, "\\x9B\\xFF"},
        {"a backslash is doubled", "a\\b", std::string::npos, "a\\\\b"},
        {"cut to its first bytes", "abcdef", 3, "abc..."},
        {"no cut at the limit", "abc", 3, "abc"},
        {"zero byte", std::string("a\0b", 3), std::string::npos, "a\\x00b"},
    };
    // A backslash in the text comes out doubled, so a typed \x07 cannot be mistaken for an escaped
    // bell.
    for (const auto& c : cases) EXPECT_EQ(plat::printableText(c.text, c.maxBytes), c.shown) << c.label;
}

}  // namespace
