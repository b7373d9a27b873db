// The web backend: the program in a web page. The text screen or the
// graphics framebuffer is converted to RGBA and drawn on the page's canvas
// (the page scales it with the screen's 4:3 aspect kept), DOM key and mouse
// events come from the page's queue into the keyboard queue and the mouse
// driver, and every wait hands the browser its turn (the build's ASYNCIFY
// turns the calls of web_page.h into waits the browser serves). A poll that
// never waits still gives the browser a turn every kYieldMs. The user folder
// lives in the browser's storage: it is stored after each save and print.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/screen_picture.h"
#include "platform/backends/web/web_keys.h"
#include "platform/backends/web/web_page.h"
#include "platform/backends/window_offer.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/png_writer.h"
#include "platform/printed_page.h"
#include "platform/process.h"
#include "platform/screen_capture.h"
#include "platform/text_palette.h"
#include "platform/text_screen.h"

namespace plat::web {

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kYieldMs = 1000.0 / 60.0;  // the longest the program keeps the browser waiting
constexpr int kMouseButtons = 3;
// Files the program makes are readable after a reload (the runtime starts
// processes with a umask that would give them no permissions at all).
constexpr mode_t kFileMask = 022;

struct Page {
    double lastPresentMs = -1e9;
    double lastYieldMs = 0;
    bool dirty = true;
    bool shownGraphics = false;
    uint64_t shownTextGeneration = ~uint64_t{0};
    uint64_t shownGraphicsGeneration = ~uint64_t{0};
    int shownBlinkPhase = -1;
    bool fullScreen = false;
    int pointerShown = -1;
    std::vector<uint8_t> indexed;  // the picture as palette indices
    std::vector<uint8_t> rgba;     // and as canvas pixels
    double motionRemainderX = 0, motionRemainderY = 0;
};

Page page;

// The screen as palette indices, and the palette it uses.
const uint8_t* renderIndexed(double now, int width, int height, int& entries) {
    page.indexed.resize(static_cast<size_t>(width) * height);
    if (gfx::isOpen()) {
        const gfx::Surface surface = gfx::surface();
        std::copy(surface.pixels, surface.pixels + page.indexed.size(), page.indexed.begin());
        page.shownGraphicsGeneration = surface.generation;
        entries = 256;
        return surface.paletteRgb;
    }
    const int phase = backend::screenBlinkPhase(false, now);
    capture::TextLook look;
    look.cursorVisible = phase >= 0 && (phase & 1) != 0;
    look.blinkVisible = phase < 0 || (phase & 2) != 0;
    capture::renderTextScreen(page.indexed.data(), look);
    page.shownTextGeneration = text::generation();
    entries = 16;
    return text::kTextPaletteRgb;
}

void present(double now) {
    int width = 0, height = 0, entries = 0;
    backend::screenPictureSize(width, height);
    const uint8_t* palette = renderIndexed(now, width, height, entries);
    page.rgba.resize(page.indexed.size() * 4);
    for (size_t i = 0; i < page.indexed.size(); ++i) {
        const int entry = std::min<int>(page.indexed[i], entries - 1);
        std::copy(palette + entry * 3, palette + entry * 3 + 3, page.rgba.begin() + i * 4);
        page.rgba[i * 4 + 3] = 255;
    }
    drawOnPage(page.rgba.data(), width, height);
    page.shownGraphics = gfx::isOpen();
    page.shownBlinkPhase = backend::screenBlinkPhase(page.shownGraphics, now);
    page.lastPresentMs = now;
    page.dirty = false;
}

bool screenChanged(double now) {
    if (page.dirty) return true;
    const bool graphics = gfx::isOpen();
    if (graphics != page.shownGraphics) return true;
    if (graphics) return gfx::surface().generation != page.shownGraphicsGeneration;
    return text::generation() != page.shownTextGeneration ||
           backend::screenBlinkPhase(false, now) != page.shownBlinkPhase;
}

void presentWhenDue(double now) {
    if (now - page.lastPresentMs >= kFrameMs && screenChanged(now)) present(now);
}

void handleKey(const PageInput& input) {
    const TranslatedKey key = translatePageKey(input.text, input.modifiers);
    switch (key.action) {
        case KeyAction::Code:
            keys::pushKey(key.code);
            break;
        case KeyAction::Extended:
            keys::pushExtendedKey(key.code);
            break;
        case KeyAction::Break:
            process::requestBreak();
            break;
        case KeyAction::ToggleFullScreen:
            page.fullScreen = !page.fullScreen;
            setPageFullScreen(page.fullScreen);
            break;
        case KeyAction::None:
            break;
    }
}

// A picture position in the mouse driver's coordinates: framebuffer pixels on
// the graphics screen, 8 units per character cell on the text screen.
void moveDriverTo(int pictureX, int pictureY) {
    int width = 0, height = 0;
    backend::screenPictureSize(width, height);
    const int x = std::clamp(pictureX, 0, width - 1), y = std::clamp(pictureY, 0, height - 1);
    if (gfx::isOpen())
        mouse::moveTo(x, y);
    else
        mouse::moveTo(x / capture::kGlyphWidth * 8, y / capture::kGlyphHeight * 8);
}

// Motion in mickeys: one a picture pixel, fractions carried to the next event.
void addMotion(int dxScaled, int dyScaled) {
    page.motionRemainderX += static_cast<double>(dxScaled) / kMotionScale;
    page.motionRemainderY += static_cast<double>(dyScaled) / kMotionScale;
    const int dx = static_cast<int>(page.motionRemainderX), dy = static_cast<int>(page.motionRemainderY);
    page.motionRemainderX -= dx;
    page.motionRemainderY -= dy;
    if (dx != 0 || dy != 0) mouse::addMotion(dx, dy);
}

void handleEvent(const PageInput& input) {
    switch (input.kind) {
        case PageEvent::Key:
            handleKey(input);
            break;
        case PageEvent::Move:
            addMotion(input.dx, input.dy);
            moveDriverTo(input.x, input.y);
            break;
        case PageEvent::ButtonDown:
        case PageEvent::ButtonUp:
            moveDriverTo(input.x, input.y);
            if (input.kind == PageEvent::ButtonDown)
                mouse::buttonDown(input.button);
            else
                mouse::buttonUp(input.button);
            break;
        case PageEvent::FocusLost:
            // A release the page will never see must not leave a chord reader waiting.
            for (int button = 0; button < kMouseButtons; ++button) mouse::buttonUp(button);
            page.dirty = true;
            break;
        case PageEvent::Changed:
            page.dirty = true;
            break;
        case PageEvent::None:
            break;
    }
}

void takeEvents() {
    for (PageInput input = nextPageEvent(); input.kind != PageEvent::None; input = nextPageEvent())
        handleEvent(input);
    const int shown = mouse::cursorShown() ? 1 : 0;
    if (shown != page.pointerShown) showPagePointer(shown != 0);
    page.pointerShown = shown;
}

bool startPage(std::string&) {
    ::umask(kFileMask);
    page = Page{};
    page.lastYieldMs = clock::wallMs();
    mouse::setPresent(true, kMouseButtons);
    audio::offerDevice([] {
        audio::setDeviceAvailable(openPageAudio());
        return audio::deviceAvailable();
    });
    present(clock::wallMs());
    return true;
}

void stopPage() {
    audio::offerDevice(nullptr);
    audio::setDeviceAvailable(false);
    closePageAudio();
    present(clock::wallMs());
}

// A poll: events are taken, the picture shown when a frame is due, and the
// browser gets its turn when the program has not waited for a frame's time.
void pollPage() {
    takeEvents();
    const double now = clock::wallMs();
    presentWhenDue(now);
    if (now - page.lastYieldMs < kYieldMs) return;
    if (screenChanged(now)) present(now);
    sleepOnPage(0);
    page.lastYieldMs = clock::wallMs();
    takeEvents();
}

// Waits on the page's events; the latest picture is shown first, and the
// wait is cut to the next blink so that the cursor and blinking text go on.
void waitPage(unsigned timeoutMs) {
    const double now = clock::wallMs();
    if (screenChanged(now)) present(now);
    unsigned waitMs = timeoutMs;
    if (page.shownBlinkPhase >= 0)
        waitMs = std::min(
            waitMs,
            static_cast<unsigned>(backend::kCursorBlinkMs - std::fmod(now, backend::kCursorBlinkMs)) + 1);
    waitOnPage(waitMs);
    page.lastYieldMs = clock::wallMs();
    takeEvents();
    presentWhenDue(page.lastYieldMs);
}

void presentPage() {
    present(clock::wallMs());
}

bool pacedPage() {
    return true;
}

// Paced passes: the page's next frame, then the picture.
void waitPageFrameAndShow() {
    waitPageFrame();
    const double now = clock::wallMs();
    page.lastYieldMs = now;
    takeEvents();
    if (screenChanged(now)) present(now);
}

void sleepPage(unsigned milliseconds) {
    sleepOnPage(milliseconds);
    page.lastYieldMs = clock::wallMs();
}

void endPage(int status) {
    storeUserFolder();
    endOnPage(status);
}

void fileWrittenOnPage(const char*) {
    storeUserFolder();
}

// A print is offered as the picture of its paper, or as the printer file's
// bytes when they are no screen print.
void printedOnPage(const char* path, size_t jobBytes) {
    storeUserFolder();
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> job;
    if (file.seekg(0, std::ios::end)) {
        const std::streamoff size = file.tellg();
        const std::streamoff start =
            std::max<std::streamoff>(0, size - static_cast<std::streamoff>(jobBytes));
        job.resize(static_cast<size_t>(size - start));
        file.seekg(start);
        file.read(reinterpret_cast<char*>(job.data()), static_cast<std::streamsize>(job.size()));
    }
    print::PrintedPage paper;
    if (file && print::readPrintJob(job.data(), job.size(), paper)) {
        const std::vector<uint8_t> picture = png::encode(print::pageImage(paper));
        if (!picture.empty()) return offerDownloadOf("celovine-print.png", picture);
    }
    offerDownload(path, jobBytes);
}

constexpr backend::Backend kPageBackend = [] {
    backend::Backend b;
    b.kind = BackendKind::Web;
    b.start = startPage;
    b.stop = stopPage;
    b.poll = pollPage;
    b.wait = waitPage;
    b.present = presentPage;
    b.paced = pacedPage;
    b.waitFrame = waitPageFrameAndShow;
    // A page has no terminal to give a command shell.
    b.shellAllowed = false;
    b.sleep = sleepPage;
    b.end = endPage;
    b.fileWritten = fileWrittenOnPage;
    b.printed = printedOnPage;
    return b;
}();

}  // namespace

}  // namespace plat::web

namespace plat::backend {

void offerWindowBackend() {
    offerWindow(&web::kPageBackend, [] { return true; });
}

}  // namespace plat::backend
