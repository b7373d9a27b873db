// The script line parser and the key-name lookup.
#include "platform/script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/cp437_text.h"
#include "platform/printable_text.h"

namespace plat::script {

namespace {

// Longest piece of a script word that an error message quotes.
constexpr size_t kQuotedBytes = 40;

// A word of the script in an error message: quoted, cut to a short prefix,
// its control characters escaped.
std::string quoted(const std::string& word) {
    return "\"" + printableText(word, kQuotedBytes) + "\"";
}

// Other control characters do not separate words; they stay inside the word and meet its checks.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Folds only the ASCII letters, by hand, so the result does not depend on the locale; other bytes
// must match exactly. Lengths are compared first, so a prefix is no match.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// Splits at blanks. After the first keepFirst arguments, a word that starts
// with '#' begins a trailing comment.
std::vector<std::string> splitWords(const std::string& text, size_t keepFirst) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        // The verb is counted in words, so with keepFirst 1 the '#' right after "key" is still
        // taken as the key name: "key # 3 # note" gives key, #, 3. With 0, the first word that
        // starts with '#' after the verb ends the line. A '#' inside a word, as in a#b.png, is
        // kept.
        if (text[i] == '#' && words.size() > keepFirst) break;
        const size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A whole decimal integer within [low, high].
bool parseInteger(const std::string& word, long low, long high, long& out) {
    // strtol reads an empty word as 0 and stops at its terminator, which would pass the checks
    // below.
    if (word.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    // The end check refuses "12x", errno a number too large for long. A leading sign is accepted,
    // and out keeps its old value on failure.
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// "L", "R", "C" joined by '-', each at most once, in any order and case.
bool parseChord(const std::string& word, int& chord) {
    // Each turn takes one letter and then, unless the word ends, one '-'. "L-R" gives 1 | 2 = 3
    // and "c-l" gives 4 | 1 = 5. On failure chord may hold the bits read so far.
    chord = 0;
    size_t i = 0;
    while (i < word.size()) {
        int bit = 0;
        switch (word[i]) {
            case 'L':
            case 'l':
                bit = kLeftButton;
                break;
            case 'R':
            case 'r':
                bit = kRightButton;
                break;
            case 'C':
            case 'c':
                bit = kCentreButton;
                break;
            default:
                return false;
        }
        if ((chord & bit) != 0) return false;
        chord |= bit;
        ++i;
        if (i < word.size()) {
            // A letter must follow the separator, so "LR" and "L-" both fail.
            if (word[i] != '-' || i + 1 == word.size()) return false;
            ++i;
        }
    }
    return chord != 0;
}

// Appends one press per character, and all of them are plain codes. On failure the presses of the
// characters before the bad one stay in the list, so it counts only when the result is true.
bool textPresses(const std::string& text, std::vector<KeyPress>& presses, std::string& error) {
    size_t at = 0;
    while (at < text.size()) {
        // The position is passed by address; the loop ends only because decoding moves it forward.
        const int32_t codePoint = cp437::decodeUtf8(text, &at);
        const int code = codePoint < 0 ? -1 : cp437::fromUnicode(static_cast<char32_t>(codePoint));
        // Code 0 is refused together with the failures: in the key queue a 0 announces an extended
        // key.
        if (code <= 0) {
            error = "type: a character of the text has no key (the text must be code page 437 characters)";
            return false;
        }
        presses.push_back(KeyPress{code, false, false});
    }
    return true;
}

bool parseKey(const std::vector<std::string>& words, Command& out, std::string& error) {
    // A trailing comment is already gone here: "key a 2 # note" arrives as three words, "key a #
    // note" as two.
    if (words.size() < 2 || words.size() > 3) {
        error = "key needs a key name and an optional count (key NAME [COUNT])";
        return false;
    }
    KeyPress press;
    if (!keyFromName(words[1], press)) {
        error = "unknown key name " + quoted(words[1]) +
                " (a printable character, Enter, Esc, Tab, Backspace, Space, Up, Down, Left, Right, Home, "
                "End, PgUp, PgDn, Ins, Del, F1..F12, Ctrl-A..Ctrl-Z or Ctrl-Break)";
        return false;
    }
    long count = 1;
    // The lower bound matters to the runner, which gives a press before it compares with the
    // count; a count of 0 would still press once.
    if (words.size() == 3 && !parseInteger(words[2], 1, kMaxCount, count)) {
        error =
            "key count " + quoted(words[2]) + " is not a whole number from 1 to " + std::to_string(kMaxCount);
        return false;
    }
    out.op = Op::Key;
    // The press is stored once however large the count: "key Up 3" leaves one entry and count 3,
    // and the runner repeats entry 0.
    out.presses.assign(1, press);
    out.count = static_cast<int>(count);
    return true;
}

bool parseClick(const std::vector<std::string>& words, Command& out, std::string& error) {
    // Three words would be an X without a Y, so only the bare form and the full position pass.
    if (words.size() != 2 && words.size() != 4) {
        error = "click needs buttons and an optional position (click BUTTONS [X Y])";
        return false;
    }
    if (!parseChord(words[1], out.chord)) {
        error = "unknown buttons " + quoted(words[1]) + " (L, R, C, L-R, L-C, C-R or L-C-R)";
        return false;
    }
    if (words.size() == 4) {
        long x = 0, y = 0;
        if (!parseInteger(words[2], 0, SHRT_MAX, x) || !parseInteger(words[3], 0, SHRT_MAX, y)) {
            error = "click position " + quoted(words[2] + " " + words[3]) +
                    " is not two whole numbers from 0 to 32767";
            return false;
        }
        // Set only when both coordinates were read. Without it the runner leaves the mouse where
        // it is and x and y stay 0.
        out.atPosition = true;
        out.x = static_cast<int>(x);
        out.y = static_cast<int>(y);
    }
    out.op = Op::Click;
    return true;
}

// Shares x and y with the click position, but here they are signed distances. The limits are
// written out in the message, so they must change together with the SHRT bounds.
bool parseMove(const std::vector<std::string>& words, Command& out, std::string& error) {
    long dx = 0, dy = 0;
    if (words.size() != 3 || !parseInteger(words[1], SHRT_MIN, SHRT_MAX, dx) ||
        !parseInteger(words[2], SHRT_MIN, SHRT_MAX, dy)) {
        error = "move needs two whole numbers of mickeys from -32768 to 32767 (move DX DY)";
        return false;
    }
    out.op = Op::Move;
    out.x = static_cast<int>(dx);
    out.y = static_cast<int>(dy);
    return true;
}

// A wait of 0 is valid; the runner then goes straight on to the next command.
bool parseWait(const std::vector<std::string>& words, Command& out, std::string& error) {
    long ms = 0;
    if (words.size() != 2 || !parseInteger(words[1], 0, kMaxWaitMs, ms)) {
        error = "wait needs a whole number of milliseconds from 0 to " + std::to_string(kMaxWaitMs) +
                " (wait MS)";
        return false;
    }
    out.op = Op::Wait;
    out.waitMs = static_cast<unsigned>(ms);
    return true;
}

bool endsWith(const std::string& text, std::string_view suffix) {
    // The strict comparison refuses a bare ".png", which has no name before the suffix, and keeps
    // the subtraction from wrapping below zero. Case is ignored, so A.PNG passes.
    return text.size() > suffix.size() &&
           sameName(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

// Expects Snap or Dump; any other op would be treated as a dump. Words are split at blanks, so a
// file name cannot contain one: "snap my file.png" has three words and fails.
bool parseFileCommand(const std::vector<std::string>& words, Op op, Command& out, std::string& error) {
    const char* name = op == Op::Snap ? "snap" : "dump";
    const char* suffix = op == Op::Snap ? ".png" : ".txt";
    if (words.size() != 2) {
        error = std::string(name) + " needs one file name (" + name + " FILE" + suffix + ")";
        return false;
    }
    if (!endsWith(words[1], suffix)) {
        error = std::string(name) + " file name " + quoted(words[1]) + " must end in " + suffix;
        return false;
    }
    out.op = op;
    // Kept as written; the runner resolves it against the start directory when it saves the
    // screen.
    out.path = words[1];
    return true;
}

}  // namespace

bool keyFromName(std::string_view name, KeyPress& out) {
    // Tried before the table, whose names ignore case, so that "a" and "A" keep their different
    // codes. A blank cannot be a word of the line and is spelled Space.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
        out = KeyPress{static_cast<unsigned char>(name[0]), false, false};
        return true;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (sameName(key.name, name)) {
            out = key.press;
            return true;
        }
    }
    // The length of six admits exactly one character after the dash; Ctrl-Break was already found
    // in the table.
    if (name.size() == 6 && sameName(name.substr(0, 5), "Ctrl-")) {
        const char letter = name[5];
        int index = -1;
        if (letter >= 'A' && letter <= 'Z') index = letter - 'A';
        if (letter >= 'a' && letter <= 'z') index = letter - 'a';
        if (index >= 0) {
            // Ctrl-C has index 2 and gives code 3, in either case of the letter. For "Ctrl-1" the
            // index stays -1 and the name is unknown.
            out = KeyPress{index + 1, false, false};
            return true;
        }
    }
    return false;
}

bool parseLine(const std::string& rawLine, Command& out, std::string& error) {
    // Starts from a fresh command, so no field of an earlier line survives. Blank and comment
    // lines return true with Op::None, which the callers skip.
    out = Command{};
    error.clear();
    std::string line = rawLine;
    // Lines from a file with CR LF ends keep the '\r', which would otherwise join the last word or
    // the text of type.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    if (start == line.size() || line[start] == '#') return true;

    size_t wordEnd = start;
    while (wordEnd < line.size() && !isBlank(line[wordEnd])) ++wordEnd;
    const std::string verb = line.substr(start, wordEnd - start);
    // Handled before the split so that blanks and '#' in the text survive. Only one separator is
    // dropped: with two blanks before it, "a" is typed as a blank and an a. Verbs are matched in
    // lower case only.
    if (verb == "type") {
        // The rest of the line after one separating blank, taken literally.
        const std::string text = wordEnd < line.size() ? line.substr(wordEnd + 1) : std::string();
        if (text.empty()) {
            error = "type needs the text to type (type TEXT)";
            return false;
        }
        out.op = Op::Type;
        return textPresses(text, out.presses, error);
    }
    // Only a key can be named '#', so only that verb shields its first argument from the comment
    // rule.
    const std::vector<std::string> words = splitWords(line, verb == "key" ? 1 : 0);
    if (verb == "key") return parseKey(words, out, error);
    if (verb == "click") return parseClick(words, out, error);
    if (verb == "move") return parseMove(words, out, error);
    if (verb == "wait") return parseWait(words, out, error);
    if (verb == "snap") return parseFileCommand(words, Op::Snap, out, error);
    if (verb == "dump") return parseFileCommand(words, Op::Dump, out, error);
    if (verb == "quit") {
        if (words.size() == 1) {
            out.op = Op::Quit;
            return true;
        }
        error = "quit takes no arguments";
        return false;
    }
    error = "unknown command " + quoted(verb) + " (key, type, click, move, wait, snap, dump or quit)";
    return false;
}

}  // namespace plat::script
