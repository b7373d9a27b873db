// The loader's screen and sound calls, through what the program installed;
// the pauses, the input poll and the text-screen line are the platform's.
#include "catalogue/loader_screen.h"

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/text_screen.h"

namespace {

// It starts with each member nullptr, so the calls below fall back or do nothing until
// setLoaderScreen runs.
LoaderScreen installed;
std::string missingCatalogueNote;

}  // namespace

void setLoaderScreen(const LoaderScreen& screen) {
    // The whole record is copied, so a member left nullptr here also switches off a routine
    // installed earlier.
    installed = screen;
}

LoaderLayout loaderLayout() {
    return installed.layout != nullptr ? installed.layout() : LoaderLayout{};
}

void showLoaderText(const char* text, int y, bool bottomAligned, int colour) {
    if (installed.showText != nullptr)
        installed.showText(text, loaderLayout().centreX, y, bottomAligned, colour);
}

void loaderFailureCue(int count) {
    if (installed.failureCue != nullptr) installed.failureCue(count);
}

void loaderPause(unsigned delayMs) {
    plat::clock::delayMs(delayMs);
}

void loaderPoll() {
    plat::pollInput();
}

void leaveLoaderGraphics() {
    if (installed.leaveGraphics != nullptr) installed.leaveGraphics();
}

void setMissingCatalogueNote(const std::string& note) {
    missingCatalogueNote = note;
}

void showMissingCatalogueNote(int y) {
    // The note takes the same route as the other lines, so it too stays undrawn when no showText
    // is installed.
    if (!missingCatalogueNote.empty()) showLoaderText(missingCatalogueNote.c_str(), y, false, 12);
}

void showStandBy() {
    plat::text::gotoXY(35, 12);
    plat::text::writeText(" Stand By ...");
}
