// The option scanner and the command-line reader: what each accepted option
// sets, and the refusals with their messages and statuses.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "test_settings.h"

namespace {

// Runs readCommandLine on the given arguments (after the program name) with
// a fresh scanner and fresh settings.
void readLine(std::vector<std::string> words) {
    // The record is shared by the whole test program, so options set by an earlier case would
    // otherwise still hold here.
    settings = Settings{};
    // The program name goes in before any pointer is taken, since inserting moves the strings and
    // may leave pointers to their text dangling.
    words.insert(words.begin(), "celovine");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The closing null matches what main receives. It is not counted: the count passed on is that
    // of the words.
    arguments.push_back(nullptr);
    readCommandLine(settings, static_cast<int>(words.size()), arguments.data());
}

// Options that must be accepted, with a predicate over the settings they leave behind.
struct AcceptedCase {
    const char* label;
    std::vector<std::string> words;
    std::function<bool(const Settings&)> holds;
};

TEST(CommandLineTest, AcceptedOptionsSetTheirMembers) {
    const AcceptedCase cases[] = {
        {"nothing",
         {},
         [](const Settings& s) { return s.daylightCorrection == 1 && s.magnitudeLimit == -32767.0; }},
        {"-n -v -l1.3",
         {"-n", "-v", "-l1.3"},
         [](const Settings& s) {
             // The limit is compared exactly, so the reader must arrive at the same double as the
             // literal 1.3.
             return s.daylightCorrection == 0 && s.forcedGraphicsMode == ForcedGraphicsMode::Vga &&
                    s.magnitudeLimit == 1.3;
         }},
        {"-x100", {"-x100"}, [](const Settings& s) { return s.starCountLimit == 100; }},
        {"-V0",
         {"-V0"},
         [](const Settings& s) { return s.forcedGraphicsMode == ForcedGraphicsMode::SuperVga16; }},
        {"-V3",
         {"-V3"},
         [](const Settings& s) {
             // The digit picks both members: 3 selects the 256-colour mode and is kept as its
             // number, while 0 in the row above selects the 16-colour mode instead.
             return s.forcedGraphicsMode == ForcedGraphicsMode::SuperVga256 && s.superVgaMode == 3;
         }},
        {"-l-1", {"-l-1"}, [](const Settings& s) { return s.magnitudeLimit == -1.0; }},
        {"-l+2.5e-1", {"-l+2.5e-1"}, [](const Settings& s) { return s.magnitudeLimit == 0.25; }},
        {"-x32767", {"-x32767"}, [](const Settings& s) { return s.starCountLimit == 32767; }},
        {"-P1000", {"-P1000"}, [](const Settings& s) { return s.printerPasses == 1000; }},
        {"-C0", {"-C0"}, [](const Settings& s) { return s.menuBackground == 0; }},
        {"-Xe -Xx",
         {"-Xe", "-Xx"},
         [](const Settings& s) { return s.forcedGraphicsMode == ForcedGraphicsMode::None; }},
        {"-d",
         {"-d"},
         [](const Settings& s) { return s.europeanDaylight == 1 && s.daylightCorrection == 1; }},
        {"-A -I -S2 -s -w -M",
         {"-A", "-I", "-S2", "-s", "-w", "-M"},
         [](const Settings& s) {
             // -S2 and -s stand side by side because case matters: one picks the symbol set, the
             // other turns the sound off.
             return s.australianDaylight == 1 && s.forcedGraphicsMode == ForcedGraphicsMode::Ibm8514High &&
                    s.symbolSet == 2 && s.soundEnabled == 0 && s.skipPauses == 1 && s.reverseSubmenus == 0;
         }},
    };
    // A refusal exits the process, so a row that is wrongly refused ends the whole test program
    // here instead of failing one expectation.
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.label);
        readLine(c.words);
        EXPECT_TRUE(c.holds(settings));
    }
}

// The scanner on its own, without the settings. A '?' in the letters stands for a refused option
// or a missing value, after which scanning may go on: "-q -n" gives "?n.".
struct ScanCase {
    const char* label;
    std::vector<std::string> words;
    std::string letters;  // the results in order, '.' for the end
};

TEST(CommandLineTest, ScannerSplitsArgumentsAsTheOptionStringSays) {
    const ScanCase cases[] = {
        {"two letters in one argument", {"-nv"}, "nv."},
        {"value in the next argument", {"-x", "100", "-n"}, "xn."},
        {"value missing at the end", {"-x"}, "?."},
        {"unknown letter", {"-q", "-n"}, "?n."},
        {"colon is no option", {"-:"}, "?."},
        {"a word that is no option", {"file", "-n"}, "."},
        {"a lone dash", {"-", "-n"}, "."},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.label);
        // "-nv" is delivered over two calls, so the place reached must be kept between them. Each
        // case therefore starts with a fresh scanner.
        OptionScanner scanner;
        scanner.report = false;
        std::vector<std::string> words = c.words;
        words.insert(words.begin(), "celovine");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        std::string got;
        // The longest expected result needs three calls. Ten is a bound for a scanner that does
        // not reach its end, whose text would then lack the '.' and fail the comparison.
        for (int guard = 0; guard < 10; ++guard) {
            const int letter =
                nextOption(scanner, static_cast<int>(arguments.size()), arguments.data(), kOptionLetters);
            // The end mark is added before the loop stops, so it is part of the expected text. For
            // "-x 100 -n" the 100 is taken as the value of x and leaves no letter: "xn.". For
            // "file -n" the scan ends at the first word.
            got += letter == kOptionEnd ? '.' : static_cast<char>(letter);
            if (letter == kOptionEnd) break;
        }
        EXPECT_EQ(got, c.letters);
    }
}

// Arguments that must end the program. The message is searched for within standard error and need
// not match all of it; literal brackets and braces are escaped.
struct RefusalCase {
    const char* label;
    std::vector<std::string> words;
    int status;
    const char* message;  // a regular expression for standard error
};

class CommandLineRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineRefusalTest, EndsTheProgram) {
    // The child runs the test program anew up to the statement under test, instead of going on
    // from a bare fork, which is risky once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RefusalCase& c = GetParam();
    // The blanks are queued in the child, so that a wait for a key on the way out finds one, and
    // the parent's keyboard queue is untouched. If readLine returns, the test fails, because the
    // statement has to exit.
    EXPECT_EXIT(
        {
            plat::keys::pushKey(' ');
            plat::keys::pushKey(' ');
            readLine(c.words);
        },
        ::testing::ExitedWithCode(c.status), c.message);
}

// A bad value or a clash of options ends with 255 and a message of its own; a wrong form of the
// line ends with 0 and the usage text. The reader is stricter than the scanner, which splits "-nv"
// and takes "-x 100". Text that is no number gets the message of the lower bound, so "-x12abc"
// reports >= 0, while "-x99999" reports <= 32767.
const RefusalCase kRefusals[] = {
    {"n then d", {"-n", "-d"}, 255, "'n'  'd' and 'A' options can not be set together"},
    {"v then e", {"-v", "-e"}, 255, "Only ONE graphics mode can be forced at a time"},
    {"V after h", {"-h", "-V2"}, 255, "Only ONE graphics mode can be forced at a time"},
    {"V5", {"-V5"}, 255, "Invalid SVGA mode selected.*4 - 1024x768x256 Svga/VESA"},
    {"l-1.5", {"-l-1.5"}, 255, "must be >= -1.0"},
    {"l51", {"-l51"}, 255, "must be <= 50.0"},
    {"l nan", {"-lnan"}, 255, "must be >= -1.0"},
    {"l 1e999", {"-l1e999"}, 255, "must be <= 50.0"},
    {"x-1", {"-x-1"}, 255, "Invalid star count limit"},
    {"x too large for the count", {"-x40000"}, 255, "Invalid star count limit \\( must be <= 32767 \\)"},
    {"x99999", {"-x99999"}, 255, "Invalid star count limit \\( must be <= 32767 \\)"},
    {"x far below", {"-x-99999999999999999999"}, 255, "Invalid star count limit \\( must be >= 0 \\)"},
    {"x12abc", {"-x12abc"}, 255, "Invalid star count limit \\( must be >= 0 \\)"},
    {"x with a blank", {"-x 12"}, 255, "Invalid star count limit \\( must be >= 0 \\)"},
    {"x empty in the next argument", {"-x", ""}, 255, "Invalid star count limit \\( must be >= 0 \\)"},
    {"lfoo", {"-lfoo"}, 255, "must be >= -1.0"},
    {"l1.3x", {"-l1.3x"}, 255, "must be >= -1.0"},
    {"l hexadecimal", {"-l0x10"}, 255, "must be >= -1.0"},
    {"l exponent without digits", {"-l1e"}, 255, "must be >= -1.0"},
    {"P2x", {"-P2x"}, 255, "must be >= 1 \\)"},
    {"C1a", {"-C1a"}, 255, "Menu Background Color must be between 0 and 6"},
    {"V2a", {"-V2a"}, 255, "Invalid SVGA mode selected"},
    {"S1a", {"-S1a"}, 255, "Invalid Symbol Set selected"},
    {"Xex", {"-Xex"}, 255, "Only 'e' or 'x' valid with -X#"},
    {"P0", {"-P0"}, 255, "must be >= 1 \\)"},
    {"P1001", {"-P1001"}, 255, "must be <= 1000"},
    {"P beyond 16 bits", {"-P99999999999"}, 255, "must be <= 1000"},
    {"C7", {"-C7"}, 255, "Menu Background Color must be between 0 and 6"},
    {"XE", {"-XE"}, 255, "Only 'e' or 'x' valid with -X#"},
    {"S3", {"-S3"}, 255, "Invalid Symbol Set selected.*2 - Alternate Set 2"},
    {"two in one argument", {"-nv"}, 0, "CELOVINE \\{-options\\}.*OPTIONS ARE CASE SENSITIVE"},
    {"value apart", {"-x", "100"}, 0, "OPTIONS ARE CASE SENSITIVE"},
    {"unknown letter", {"-q"}, 0, "Command line option \\(q\\): Invalid argument.*CASE SENSITIVE"},
    {"a file name", {"sky.mnu"}, 0, "CASE SENSITIVE"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefusalTest, ::testing::ValuesIn(kRefusals), [](const auto& info) {
    // Test names may hold letters, digits and underscores, so "l-1.5" becomes "l_1_5". Labels must
    // stay distinct after this: "x 1" would collide with "x-1".
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A double holds every integer of the 16-bit range exactly, so one type of row serves both
// readers.
struct NumberCase {
    const char* text;
    NumberText reading;
    double value;  // when Whole
};

// Number is deduced from the reader's signature and N from the table, which is passed by reference
// to keep its length for the loop.
template <typename Number, std::size_t N>
void expectReadings(const NumberCase (&cases)[N], NumberText (*read)(const char*, Number&)) {
    for (const NumberCase& c : cases) {
        Number value = 0;
        EXPECT_EQ(read(c.text, value), c.reading) << c.text;
        // The value is compared for whole readings alone; what a reader leaves in it otherwise is
        // not tested.
        if (c.reading == NumberText::Whole) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(CommandLineTest, NumbersAreReadWhole) {
    const NumberCase integers[] = {
        {"-32768", NumberText::Whole, -32768}, {"+12", NumberText::Whole, 12},
        {"32768", NumberText::AboveRange, 0},  {"-32769", NumberText::BelowRange, 0},
        {"12abc", NumberText::NotANumber, 0},  {" 12", NumberText::NotANumber, 0},
        {"", NumberText::NotANumber, 0},       {"-", NumberText::NotANumber, 0},
    };
    // The limits are tried on both sides: -32768 is read and -32769 is below the range. A leading
    // blank is refused, although strtol would skip it.
    expectReadings(integers, readIntegerValue);
    const NumberCase reals[] = {
        {"2.5e1", NumberText::Whole, 25.0},   {".5", NumberText::Whole, 0.5},
        {"1e999", NumberText::AboveRange, 0}, {"-1e999", NumberText::BelowRange, 0},
        {"inf", NumberText::NotANumber, 0},   {"nan", NumberText::NotANumber, 0},
        {"1.3x", NumberText::NotANumber, 0},  {".", NumberText::NotANumber, 0},
    };
    // Too large a number and the word for infinity are told apart: "1e999" is above the range, but
    // "inf" is no number.
    expectReadings(reals, readRealValue);
}

}  // namespace
