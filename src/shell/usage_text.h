// The fixed texts of the command line: the SuperVGA and symbol-set lists and
// the three pages of the usage text.
#pragma once

constexpr const char* kSuperVgaListHeading = "\tInvalid SVGA mode selected.  Valid SuperVGA modes are:\n";
constexpr const char* kSuperVgaModeLines[] = {
    "\t\t1 - 640x400x256  Svga/VESA\n",
    "\t\t2 - 640x480x256  Svga/VESA\n",
    "\t\t3 - 800x600x256  Svga/VESA\n",
    "\t\t4 - 1024x768x256 Svga/VESA\n",
};

constexpr const char* kSymbolSetListHeading = "\tInvalid Symbol Set selected.  Valid Symbol Sets are:\n";
constexpr const char* kSymbolSetLines[] = {
    "\t\t0 - Default Symbols/Colors\n",
    "\t\t1 - Alternate Set 1\n",
    "\t\t2 - Alternate Set 2\n",
};

// Writes the usage text on standard error, waiting for a key after each of
// the first two pages.
void showUsageText();
// Writes the usage text on standard output as plain text: the three pages
// one after the other, with no prompts and no key waits.
void writePlainUsageText();
