// What the catalogue loader shows and plays while it reads: its progress
// lines on the graphics screen, the failure cue and the pauses. The drawing
// and the cue are the program's: it installs them with setLoaderScreen before
// loading, so the loader itself is plain reading. Without them the loader
// draws and plays nothing.
#pragma once

#include <string>

struct LoaderLayout {
    int centreX = 320;    // maxX div 2
    int baseY = 318;      // 2 * (maxY div 3), 15 less on CGA
    int lastLineY = 342;  // 3 * (maxY div 4) - 15, 15 less on CGA
};

// The program's side of the loader's screen; any member may be nullptr.
struct LoaderScreen {
    LoaderLayout (*layout)() = nullptr;
    // One line of text centred at x; bottomAligned chooses the vertical
    // justification (else top-aligned).
    void (*showText)(const char* text, int x, int y, bool bottomAligned, int colour) = nullptr;
    void (*failureCue)(int count) = nullptr;
    void (*leaveGraphics)() = nullptr;
};
void setLoaderScreen(const LoaderScreen& screen);

LoaderLayout loaderLayout();
void showLoaderText(const char* text, int y, bool bottomAligned, int colour);
void loaderFailureCue(int count);
void loaderPause(unsigned delayMs);
// An input poll during a long read: a pending break is acted on.
void loaderPoll();
void leaveLoaderGraphics();
// A line the program has to say under "STARFILE. not found" when it knows
// why the catalogue is missing (its data folder could not be prepared);
// empty (the default) for none.
void setMissingCatalogueNote(const std::string& note);
void showMissingCatalogueNote(int y);
// " Stand By ..." at column 35, row 12 of the text screen, while the
// catalogue is prepared for a sky display.
void showStandBy();
