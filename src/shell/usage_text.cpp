// The usage text, page by page.
#include "shell/usage_text.h"

#include <cstddef>
#include <cstdio>

#include "devices/console.h"
#include "devices/text_output.h"

namespace {

// Sends one fixed set of option texts to either of two outputs. Both public functions go through
// writePages, which fixes the order of the pages and takes two function pointers: one that writes
// a string and one that runs between pages. The interactive form pairs standard error with a key
// wait, the plain form standard output with a blank line. The strings carry their own line ends,
// since no writer here adds one.
constexpr const char* kPageOneHead[] = {
    "\nCELOVINE {-options}       where current options are:\n",
    "    n  -Do not correct for Daylight Savings Time.\n",
    "    d  -Use European Daylight Savings Time Dates.\n",
    "    A  -Use Australian Daylight Savings Time Dates.\n",
    "    l# -Limit Minimum Magnitude for stars to be loaded.\n",
    "    x# -Maximum Number of stars to be loaded.\n",
    "    V# -Force SVGA display mode where # is mode number.\n",
    "\tValid SuperVGA modes are:\n",
};

// Continues page one after the mode list from the header. With the 9 lines of the head and the 4
// modes, these 8 make 21 screen lines, so the prompt lands on the 23rd; added lines push it
// further down.
constexpr const char* kPageOneTail[] = {
    "    v  -Force VGA display mode.   (640x480, 16 colors)\n",
    "    e  -Force EGA display mode.   (640x350, 16 colors)\n",
    "    E  -Force EGA MONO display mode.   (640x350, 2 colors)\n",
    "    c  -Force CGA display mode.   (320x200, 4 colors, palette 1)\n",
    "    m  -Force Monochrome display mode.   (640x200, 2 colors)\n",
    "    h  -Force Hercules display mode.   (720x348, 2 colors)\n",
    "    C# -Menu Background (0-Black 1-Blue 2-Green 3-Cyan 4-Red 5-Violet 6-Brown)\n",
    "    M  -Menu Background/Foreground color is NOT reverse on sub-menus\n",
};

constexpr const char* kPageTwo[] = {
    "    P# -Number of Multi-strike passes when printing ( 1 <= # <= 1000 )\n",
    "    X# -Where # is an 'e' or an 'x'\n",
    "            'e' turns off use of Expanded memory\n",
    "            'x' turns off use of Extended memory\n\n",
    "    S# -Where # is a 0 through 2\n",
    "            '0' is default Symbols/Colors\n",
    "            '1' is alternate set 1\n\n",
    "            '2' is alternate set 2\n\n",
    "    s  -Force Sound Card OFF\n",
};

constexpr const char* kPageThree[] = {
    "\n\nExamples:\n",
    "  CELOVINE -n\t{ Would turn off DST correction }\n\n",
    "  CELOVINE -Xe\t{ Would turn off the use of Expanded memory but\n",
    "                 would still allow the use of Extended memory\n",
    "                 if available}\n\n",
    "  CELOVINE -n -v -l1.3\n",
    "   { Would turn off DST correction  AND  force the\n",
    "       program to override the detected graphics mode\n",
    "       with the VGA graphics display mode  AND\n",
    "       limit the magnitude of stars loaded from the\n",
    "       Starfile to those with magnitudes dimmer than 1.3 }\n\n",
    "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE.",
};

using LineWriter = void (*)(const char* text);

// Taking the array by reference lets the compiler deduce N, so tables can grow without a count or
// an end marker.
template <std::size_t N>
void writeLines(const char* const (&lines)[N], LineWriter write) {
    for (const char* line : lines) write(line);
}

// Runs between pages only, so nothing waits after the last one.
void pageBreak() {
    writeStandardError("\nPress any key to continue ");
    waitKeyOrButton();
    writeStandardError("\n\n\n\n");
}

void writeToStandardOutput(const char* text) {
    std::fputs(text, stdout);
}

// The three pages, with what comes between them.
void writePages(LineWriter write, void (*betweenPages)()) {
    writeLines(kPageOneHead, write);
    // Must directly follow the head, whose last line announces this list.
    writeLines(kSuperVgaModeLines, write);
    writeLines(kPageOneTail, write);
    betweenPages();
    writeLines(kPageTwo, write);
    betweenPages();
    writeLines(kPageThree, write);
}

}  // namespace

void showUsageText() {
    writePages(writeStandardError, pageBreak);
}

void writePlainUsageText() {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // writePages expects.
    writePages(writeToStandardOutput, [] { std::fputs("\n", stdout); });
    std::fputs("\n", stdout);  // the last page ends without a line end of its own
    // Pushes buffered text out now instead of leaving it until the stream is closed.
    std::fflush(stdout);
}
