// The field editors: what a sequence of keys leaves in the value, which key
// ends the field, and what the field shows.
#include "menus/field_editors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "menu_test_screen.h"

namespace {

using namespace menutest;

constexpr int Enter = 13, Tab = 9, Esc = 27, Back = 8;
constexpr int LeftClick = 1, RightClick = 2, BothClick = 3;

enum class Editor { Integer, Real, FileName, Text, YesNo, Sign };

// Values travel as text in both directions, so that integers, reals, strings and single characters
// fit one table.
struct EditorCase {
    const char* label;
    Editor editor;
    // Passed to the number, name and text editors; the yes/no and sign editors take no width, so
    // there it only places the bar drawn behind the field.
    int width;            // of the typed fields; for the answers the room shown
    const char* initial;  // the value before, as text (also shown in the field)
    std::vector<int> keys;
    int endKey;
    const char* result;  // the value after, as text
    // Compared as a prefix of row 1. Including the bar also proves that the editor kept within its
    // width: 5 typed into a field of two must give "5 |".
    const char* shown;   // the field's first characters afterwards (nullptr: not checked)
};

// Runs the editor on the value given as text and gives the value back as text.
std::string runEditor(const EditorCase& c, int& endKey) {
    // Zeroed so the string editors start from a terminated text; the initial value and what is
    // typed must stay within 80 characters.
    char text[81] = {};
    switch (c.editor) {
        case Editor::Integer: {
            int16_t value = static_cast<int16_t>(std::atoi(c.initial));
            // Tab ends an integer field only while nothing is typed: 7, Tab, Escape on 12 returns
            // 27 with 7 stored, while 1, Backspace, Tab on 8 returns 9 and keeps 8.
            endKey = editInteger(value, c.width);
            return std::to_string(value);
        }
        case Editor::Real: {
            double value = std::atof(c.initial);
            endKey = editReal(value, c.width);
            // %g drops trailing zeros, so results such as 12.5 and 0 compare as they are written
            // in the table.
            std::snprintf(text, sizeof text, "%g", value);
            return text;
        }
        case Editor::FileName:
            std::strcpy(text, c.initial);
            // The buffer is edited in place. Enter on an untouched name empties it, while Tab and
            // Escape leave the old name as it was.
            endKey = editFileName(text, c.width);
            return text;
        case Editor::Text:
            std::strcpy(text, c.initial);
            endKey = editText(text, c.width);
            return text;
        case Editor::YesNo: {
            int16_t value = static_cast<int16_t>(std::atoi(c.initial));
            // The answer is held as 0 or 1 and stored only if one stands in the field at the end:
            // N, Backspace, Enter on 1 blanks the field on screen but still gives 1.
            endKey = editYesNo(value);
            return std::to_string(value);
        }
        case Editor::Sign: {
            char sign = c.initial[0];
            // Unlike in an integer field, Tab ends this one after an answer too: minus, Backspace,
            // plus, Tab returns 9 with plus stored.
            endKey = editSign(sign);
            return std::string(1, sign);
        }
    }
    return {};
}

// clang-format off
const EditorCase kCases[] = {
    {"integer: first key blanks the old value",
     Editor::Integer, 2, "12", {'5', Enter}, Enter, "5", "5 |"},
    {"integer: lone minus gives 0",
     Editor::Integer, 2, "12", {'-', Enter}, Enter, "0", nullptr},
    {"integer: nothing typed, Enter keeps",
     Editor::Integer, 2, "12", {Enter}, Enter, "12", "12|"},
    {"integer: nothing typed, Tab keeps",
     Editor::Integer, 2, "12", {Tab}, Tab, "12", nullptr},
    {"integer: Tab after typing ignored, Escape stores",
     Editor::Integer, 2, "12", {'7', Tab, Esc}, Esc, "7", nullptr},
    {"integer: sign only first",
     Editor::Integer, 3, "0", {'1', '-', '+', '2', Enter}, Enter, "12", "12 |"},
    {"integer: keys beyond the width ignored",
     Editor::Integer, 2, "0", {'1', '2', '3', Enter}, Enter, "12", nullptr},
    {"integer: letters ignored",
     Editor::Integer, 3, "4", {'a', '.', '9', Enter}, Enter, "9", nullptr},
    {"integer: Backspace takes back",
     Editor::Integer, 2, "0", {'1', '2', Back, '3', Enter}, Enter, "13", "13|"},
    {"integer: Backspace to empty lets Tab end and keep",
     Editor::Integer, 2, "8", {'1', Back, Tab}, Tab, "8", nullptr},
    {"integer: negative",
     Editor::Integer, 3, "6", {'-', '1', '2', Enter}, Enter, "-12", nullptr},
    {"integer: left click on an empty field is Tab",
     Editor::Integer, 2, "4", {LeftClick}, Tab, "4", nullptr},
    {"integer: left click after typing is ignored",
     Editor::Integer, 2, "4", {'9', LeftClick, RightClick}, Enter, "9", nullptr},
    {"integer: both buttons are Escape",
     Editor::Integer, 2, "4", {'3', BothClick}, Esc, "3", nullptr},
    {"real: second point ignored",
     Editor::Real, 6, "0", {'1', '2', '.', '5', '.', '3', Enter}, Enter, "12.53", "12.53 |"},
    {"real: Backspace over the point allows another",
     Editor::Real, 6, "0", {'1', '.', Back, '2', '.', '5', Enter}, Enter, "12.5", nullptr},
    {"real: lone sign gives 0",
     Editor::Real, 6, "3.5", {'+', Enter}, Enter, "0", nullptr},
    {"real: Escape keeps the typed value",
     Editor::Real, 4, "3.5", {'-', '.', '5', Esc}, Esc, "-0.5", nullptr},
    {"file name: letters, digits, underscore; no blank or dot",
     Editor::FileName, 8, "old", {'a', ' ', '_', '.', '1', 'B', Enter}, Enter, "a_1B", "a_1B    |"},
    {"file name: Enter with nothing typed empties",
     Editor::FileName, 8, "old", {Enter}, Enter, "", nullptr},
    {"file name: Tab with nothing typed keeps",
     Editor::FileName, 8, "old", {Tab}, Tab, "old", nullptr},
    {"file name: Escape with nothing typed keeps",
     Editor::FileName, 8, "old", {Esc}, Esc, "old", nullptr},
    {"file name: Escape after typing stores",
     Editor::FileName, 8, "old", {'S', 'K', 'Y', Esc}, Esc, "SKY", nullptr},
    {"file name: an extended key types nothing",
     Editor::FileName, 8, "old", {0, 72, 'a', 0, 75, Enter}, Enter, "a", nullptr},
    {"file name: width limits",
     Editor::FileName, 3, "", {'a', 'b', 'c', 'd', Enter}, Enter, "abc", nullptr},
    {"text: blanks accepted, codes past z not",
     Editor::Text, 10, "", {'a', ' ', 'b', '{', '~', Enter}, Enter, "a b", nullptr},
    {"yes/no: N, Backspace, Y",
     Editor::YesNo, 3, "0", {'N', Back, 'Y', Enter}, Enter, "1", "Yes|"},
    {"yes/no: second answer ignored",
     Editor::YesNo, 3, "0", {'Y', 'N', Enter}, Enter, "1", "Yes|"},
    {"yes/no: no answer keeps",
     Editor::YesNo, 3, "1", {'x', Tab}, Tab, "1", nullptr},
    {"yes/no: answer stored on Escape",
     Editor::YesNo, 3, "1", {'n', Esc}, Esc, "0", "No |"},
    {"yes/no: Backspace then end keeps",
     Editor::YesNo, 3, "1", {'n', Back, Enter}, Enter, "1", "   |"},
    {"sign: minus",
     Editor::Sign, 1, "+", {'-', Enter}, Enter, "-", "-|"},
    {"sign: Backspace and the other sign",
     Editor::Sign, 1, "-", {'-', Back, '+', Tab}, Tab, "+", "+|"},
    {"sign: no answer keeps",
     Editor::Sign, 1, "-", {'5', Esc}, Esc, "-", nullptr},
};
// clang-format on

TEST(FieldEditorTest, KeySequences) {
    for (const EditorCase& c : kCases) {
        SCOPED_TRACE(c.label);
        // Also empties the key queue, so keys left by a failed row cannot spill into the next one.
        freshScreen();
        // The old value shown in the field, a bar marking the field's end.
        plat::text::gotoXY(1, 1);
        // Pads the old value to the width given as an argument: "old" in a width of 8 is followed
        // by five blanks, then the bar in column 9.
        plat::text::printFormatted("%-*s|", c.width, c.initial);
        // The editors take their place on screen from the cursor, which the print above has moved
        // behind the bar.
        plat::text::gotoXY(1, 1);
        for (int key : c.keys) plat::keys::pushKey(key);
        int endKey = 0;
        // Has to come before the check of endKey, which this call fills.
        EXPECT_EQ(runEditor(c, endKey), c.result);
        EXPECT_EQ(endKey, c.endKey);
        EXPECT_FALSE(plat::keys::keyWaiting()) << "the editor ended before its keys were read";
        if (c.shown != nullptr) {
            EXPECT_EQ(screenRow(1).substr(0, std::strlen(c.shown)), c.shown);
        }
    }
}

// With the field at column 5, the first key blanks the old 12 and writes 5 there, leaving the
// cursor at column 6; Enter must not move it.
TEST(FieldEditorTest, FirstKeyLeavesTheCursorAfterIt) {
    freshScreen();
    plat::text::gotoXY(5, 3);
    plat::text::writeText("12");
    plat::text::gotoXY(5, 3);
    typeKeys({'5'});
    typeKeys({Enter});
    int16_t value = 12;
    editInteger(value, 2);
    EXPECT_EQ(plat::text::whereX(), 6);
    EXPECT_EQ(plat::text::whereY(), 3);
}

}  // namespace
