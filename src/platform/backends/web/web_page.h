// The calls between the program and its web page (web/celovine_page.js): the
// page's queue of DOM events, its canvas, its waits and its downloads. Only
// the web backend uses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::web {

enum class PageEvent { None, Key, Move, ButtonDown, ButtonUp, FocusLost, Changed };

// One event of the page's queue. Key: text is the DOM key name, modifiers
// kCtrl | kAlt | kShift. Move and buttons: x, y in picture pixels; dx, dy the
// motion in picture pixels times kMotionScale; button 0 left, 1 right, 2 centre.
struct PageInput {
    PageEvent kind = PageEvent::None;
    int modifiers = 0;
    int x = 0, y = 0, dx = 0, dy = 0, button = 0;
    char text[32] = {};
};
constexpr int kCtrl = 1, kAlt = 2, kShift = 4;
constexpr int kMotionScale = 1024;

PageInput nextPageEvent();
// Draws width x height RGBA pixels on the page's canvas (sized to match).
void drawOnPage(const uint8_t* rgba, int width, int height);
// Waits, handing the browser its turn: until an event is queued or timeoutMs
// has passed; until the next frame the page shows; for milliseconds.
void waitOnPage(unsigned timeoutMs);
void waitPageFrame();
void sleepOnPage(unsigned milliseconds);
// The program has ended with status: the page says so; nothing runs again.
[[noreturn]] void endOnPage(int status);
// The browser's storage takes the user folder; a print is offered as a download.
void storeUserFolder();
void offerDownload(const char* path, size_t lastBytes);
void offerDownloadOf(const char* fileName, const std::vector<uint8_t>& bytes);
void setPageFullScreen(bool on);
void showPagePointer(bool shown);
// Sound: the page's audio output, opened once the user has clicked the page.
bool openPageAudio();
void closePageAudio();

}  // namespace plat::web
