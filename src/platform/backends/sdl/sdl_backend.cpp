// The window backend: a resizable SDL2 window titled "Celovine" that shows
// the text screen or the graphics framebuffer scaled to a 4:3 picture with
// sharp pixels, turns keys, text input and the mouse into the keyboard queue
// and the mouse driver model, and presents from the input polls at most
// about 60 times a second, only when something changed.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/screen_picture.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_keys.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/backends/window_offer.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/process.h"
#include "platform/screen_capture.h"
#include "platform/text_palette.h"
#include "platform/text_screen.h"

namespace plat::sdl {

namespace {

constexpr int kBaseWidth = 640, kBaseHeight = 480;  // the first window is a whole multiple of this
constexpr double kDesktopShare = 0.8;               // of the usable desktop, at most
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kPumpIntervalMs = 2.0;  // events are taken at most this often from polls
constexpr int kMouseButtons = 3;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool paced = true;
    bool fullScreen = false;

    double lastPumpMs = -1e9;
    double lastPresentMs = -1e9;
    double lastCheckMs = -1e9;  // the screen was last compared with the window
    double nextFrameMs = 0;
    bool dirty = true;  // the window needs drawing whatever the counters say
    bool shownGraphics = false;
    uint64_t shownTextGeneration = ~uint64_t{0};
    uint64_t shownGraphicsGeneration = ~uint64_t{0};
    int shownBlinkPhase = -1;
    uint64_t presents = 0;
    int pointerShown = -1;  // the system pointer's state over the window, -1 not yet set

    std::vector<uint8_t> indexed;  // the picture as palette indices
    std::vector<uint32_t> argb;    // and as window pixels
    double motionRemainderX = 0, motionRemainderY = 0;
};

Window win;
double (*clockOverrideMs)() = nullptr;  // a test's clock in place of the wall clock

double nowMs() {
    if (clockOverrideMs != nullptr) return clockOverrideMs();
    return clock::wallMs();
}

// A 4:3 logical size that holds every picture pixel, so that SDL letterboxes
// the picture and gives mouse positions in fine enough units.
void logicalSize(int pictureWidth, int pictureHeight, int& width, int& height) {
    const int k = std::max((pictureWidth + 3) / 4, (pictureHeight + 2) / 3);
    width = 4 * k;
    height = 3 * k;
}

bool ensureTexture(int width, int height) {
    if (win.texture != nullptr && win.textureWidth == width && win.textureHeight == height) return true;
    if (win.texture != nullptr) sdlLibrary().DestroyTexture(win.texture);
    win.texture = sdlLibrary().CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    win.textureWidth = width;
    win.textureHeight = height;
    int logicalWidth = 0, logicalHeight = 0;
    logicalSize(width, height, logicalWidth, logicalHeight);
    sdlLibrary().RenderSetLogicalSize(win.renderer, logicalWidth, logicalHeight);
    return win.texture != nullptr;
}

// Converts the screen to window pixels and draws it (without presenting).
void drawPicture(double now) {
    const bool graphics = gfx::isOpen();
    int width = 0, height = 0;
    backend::screenPictureSize(width, height);
    if (!ensureTexture(width, height)) return;
    const size_t count = static_cast<size_t>(width) * height;
    win.indexed.resize(count);
    win.argb.resize(count);
    const uint8_t* palette = text::kTextPaletteRgb;
    int entries = 16;
    if (graphics) {
        const gfx::Surface surface = gfx::surface();
        std::copy(surface.pixels, surface.pixels + count, win.indexed.begin());
        palette = surface.paletteRgb;
        entries = 256;
        win.shownGraphicsGeneration = surface.generation;
    } else {
        const int phase = backend::screenBlinkPhase(false, now);
        capture::TextLook look;
        look.cursorVisible = phase >= 0 && (phase & 1) != 0;
        look.blinkVisible = phase < 0 || (phase & 2) != 0;
        capture::renderTextScreen(win.indexed.data(), look);
        win.shownTextGeneration = text::generation();
    }
    uint32_t lookup[256] = {};
    for (int i = 0; i < entries; ++i)
        lookup[i] = 0xFF000000u | (uint32_t{palette[i * 3]} << 16) | (uint32_t{palette[i * 3 + 1]} << 8) |
                    palette[i * 3 + 2];
    for (size_t i = 0; i < count; ++i) win.argb[i] = lookup[win.indexed[i]];
    sdlLibrary().UpdateTexture(win.texture, nullptr, win.argb.data(), width * 4);
    sdlLibrary().SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
    sdlLibrary().RenderClear(win.renderer);
    sdlLibrary().RenderCopy(win.renderer, win.texture, nullptr, nullptr);
    win.shownGraphics = graphics;
    win.shownBlinkPhase = backend::screenBlinkPhase(graphics, now);
}

void presentPicture(double now) {
    drawPicture(now);
    sdlLibrary().RenderPresent(win.renderer);
    win.lastPresentMs = now;
    win.dirty = false;
    ++win.presents;
}

bool screenChanged(double now) {
    if (win.dirty) return true;
    const bool graphics = gfx::isOpen();
    if (graphics != win.shownGraphics) return true;
    if (graphics) return gfx::surface().generation != win.shownGraphicsGeneration;
    return text::generation() != win.shownTextGeneration ||
           backend::screenBlinkPhase(false, now) != win.shownBlinkPhase;
}

// At most one comparison of the screen with the window a frame, and a
// present only when they differ.
void presentWhenDue(double now) {
    if (now - win.lastPresentMs < kFrameMs || now - win.lastCheckMs < kFrameMs) return;
    win.lastCheckMs = now;
    if (screenChanged(now)) presentPicture(now);
}

void toggleFullScreen() {
    win.fullScreen = !win.fullScreen;
    sdlLibrary().SetWindowFullscreen(win.window, win.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    win.dirty = true;
}

void handleKeyDown(const SDL_KeyboardEvent& key) {
    const TranslatedKey translated = translateKeyDown(key.keysym.sym, key.keysym.mod);
    switch (translated.action) {
        case KeyAction::Code:
            keys::pushKey(translated.code);
            break;
        case KeyAction::Extended:
            keys::pushExtendedKey(translated.code);
            break;
        case KeyAction::Break:
            process::requestBreak();
            break;
        case KeyAction::ToggleFullScreen:
            toggleFullScreen();
            break;
        case KeyAction::None:
            break;
    }
}

// A logical window position in the mouse driver's coordinates: framebuffer
// pixels on the graphics screen, 8 units per character cell on the text screen.
void driverPosition(int logicalX, int logicalY, int& x, int& y) {
    int width = 0, height = 0, logicalWidth = 0, logicalHeight = 0;
    backend::screenPictureSize(width, height);
    logicalSize(width, height, logicalWidth, logicalHeight);
    const int px = std::clamp(logicalX * width / logicalWidth, 0, width - 1);
    const int py = std::clamp(logicalY * height / logicalHeight, 0, height - 1);
    if (gfx::isOpen()) {
        x = px;
        y = py;
    } else {
        x = px / capture::kGlyphWidth * 8;
        y = py / capture::kGlyphHeight * 8;
    }
}

// Motion in mickeys: one a picture pixel, fractions carried to the next event.
void addMotion(int logicalDx, int logicalDy) {
    int width = 0, height = 0, logicalWidth = 0, logicalHeight = 0;
    backend::screenPictureSize(width, height);
    logicalSize(width, height, logicalWidth, logicalHeight);
    win.motionRemainderX += static_cast<double>(logicalDx) * width / logicalWidth;
    win.motionRemainderY += static_cast<double>(logicalDy) * height / logicalHeight;
    const int dx = static_cast<int>(win.motionRemainderX), dy = static_cast<int>(win.motionRemainderY);
    win.motionRemainderX -= dx;
    win.motionRemainderY -= dy;
    if (dx != 0 || dy != 0) mouse::addMotion(dx, dy);
}

int driverButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void handleMouseButton(const SDL_MouseButtonEvent& event) {
    const int button = driverButton(event.button);
    if (button < 0) return;
    int x = 0, y = 0;
    driverPosition(event.x, event.y, x, y);
    mouse::moveTo(x, y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        mouse::buttonDown(button);
    else
        mouse::buttonUp(button);
}

void handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            process::exitProcess(0);  // closing the window is the user leaving
        case SDL_KEYDOWN:
            handleKeyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            pushTextInput(event.text.text);
            break;
        case SDL_MOUSEMOTION: {
            addMotion(event.motion.xrel, event.motion.yrel);
            int x = 0, y = 0;
            driverPosition(event.motion.x, event.motion.y, x, y);
            mouse::moveTo(x, y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) process::exitProcess(0);
            // A release the window will never see must not leave a chord
            // reader waiting for it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                for (int button = 0; button < kMouseButtons; ++button) mouse::buttonUp(button);
            win.dirty = true;
            break;
        default:
            break;
    }
}

// The system pointer stands for the mouse driver's cursor: shown over the
// window only while the program shows its mouse cursor.
void syncPointer() {
    const int shown = mouse::cursorShown() ? 1 : 0;
    if (shown == win.pointerShown) return;
    win.pointerShown = shown;
    sdlLibrary().ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void takeEvents() {
    SDL_Event event;
    while (sdlLibrary().PollEvent(&event)) handleEvent(event);
    syncPointer();
}

// Starts SDL's video with the display libraries' own messages (Wayland's
// about XDG_RUNTIME_DIR) kept off the terminal; SDL's error says why it failed.
bool startVideo() {
    sdlLibrary().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGINT is the program's break
    const int savedError = backend::silenceStandardError();
    const bool started = sdlLibrary().InitSubSystem(SDL_INIT_VIDEO) == 0;
    backend::restoreStandardError(savedError);
    return started;
}

// SDL's offscreen and dummy drivers, which SDL falls back to when no display
// answers, show nothing to anyone: they count as a display only when
// SDL_VIDEODRIVER asks for them by name (as the tests do).
bool realDisplay() {
    const char* driver = sdlLibrary().GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = process::getEnv("SDL_VIDEODRIVER");
    return asked != nullptr && name == asked;
}

// The first window's size on the desktop SDL reports for the first screen.
void firstWindowSizeOnDesktop(int& width, int& height) {
    SDL_Rect usable{};
    if (sdlLibrary().GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    firstWindowSize(usable.w, usable.h, width, height);
}

bool startWindow(std::string& failure) {
    std::string why;
    if (!loadSdl(why)) {
        failure = "CELOVINE_DISPLAY=sdl: the window cannot be opened: " + why;
        return false;
    }
    sdlLibrary().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // sharp pixels
    sdlLibrary().SetHint(SDL_HINT_RENDER_VSYNC, "0");          // a present never blocks the program
    if (!startVideo()) {
        failure =
            std::string("CELOVINE_DISPLAY=sdl: the window cannot be opened: ") + sdlLibrary().GetError();
        return false;
    }
    if (!realDisplay()) {
        sdlLibrary().QuitSubSystem(SDL_INIT_VIDEO);
        failure =
            "CELOVINE_DISPLAY=sdl: there is no display to open the window on (DISPLAY or "
            "WAYLAND_DISPLAY names none that answers); use CELOVINE_DISPLAY=terminal or headless";
        return false;
    }
    win = Window{};
    int width = kBaseWidth, height = kBaseHeight;
    firstWindowSizeOnDesktop(width, height);
    win.window = sdlLibrary().CreateWindow("Celovine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height, SDL_WINDOW_RESIZABLE);
    if (win.window != nullptr) win.renderer = sdlLibrary().CreateRenderer(win.window, -1, 0);
    if (win.window == nullptr || win.renderer == nullptr) {
        failure =
            std::string("CELOVINE_DISPLAY=sdl: the window cannot be opened: ") + sdlLibrary().GetError();
        if (win.window != nullptr) sdlLibrary().DestroyWindow(win.window);
        win = Window{};
        sdlLibrary().QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const char* pace = process::getEnv("CELOVINE_PACE");
    win.paced = !(pace != nullptr && std::string(pace) == "0");
    sdlLibrary().StartTextInput();
    mouse::setPresent(true, kMouseButtons);
    audio::offerDevice(openAudioDevice);  // opened when the first sound plays
    presentPicture(nowMs());
    return true;
}

void stopWindow() {
    audio::offerDevice(nullptr);
    const AudioEnd sound = closeAudioDevice(process::processEnding());
    if (sound == AudioEnd::StillOpening) {
        win = Window{};  // the process's end closes the window too
        return;
    }
    if (win.texture != nullptr) sdlLibrary().DestroyTexture(win.texture);
    if (win.renderer != nullptr) sdlLibrary().DestroyRenderer(win.renderer);
    if (win.window != nullptr) sdlLibrary().DestroyWindow(win.window);
    win = Window{};
    sdlLibrary().QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_Quit would close the sound system that the process's end leaves open.
    if (sound == AudioEnd::Closed) sdlLibrary().Quit();
}

// An input poll: cheap unless events are due to be taken or a frame to be shown.
void pollWindow() {
    const double now = nowMs();
    if (now - win.lastPumpMs >= kPumpIntervalMs) {
        win.lastPumpMs = now;
        takeEvents();
    }
    presentWhenDue(now);
}

// Sleeps on the event queue; the latest picture is shown first, and the sleep
// is cut to the next blink so that the cursor and blinking text keep going.
void waitWindow(unsigned timeoutMs) {
    double now = nowMs();
    if (screenChanged(now)) presentPicture(now);
    unsigned sleepMs = timeoutMs;
    if (win.shownBlinkPhase >= 0) {
        const double toNextBlink = backend::kCursorBlinkMs - std::fmod(now, backend::kCursorBlinkMs);
        sleepMs = std::min(sleepMs, static_cast<unsigned>(toNextBlink) + 1);
    }
    SDL_Event event;
    if (sdlLibrary().WaitEventTimeout(&event, static_cast<int>(sleepMs)) != 0) handleEvent(event);
    takeEvents();
    win.lastPumpMs = nowMs();
    presentWhenDue(win.lastPumpMs);
}

void presentWindow() {
    presentPicture(nowMs());
}

bool pacedWindow() {
    return win.paced;
}

// Paced passes: sleep until the next frame is due, then show it.
void waitWindowFrame() {
    const double now = nowMs();
    if (win.nextFrameMs > now) clock::sleepWallMs(static_cast<unsigned>(win.nextFrameMs - now));
    const double shown = nowMs();
    win.nextFrameMs = std::max(win.nextFrameMs + kFrameMs, shown);
    takeEvents();
    win.lastPumpMs = shown;
    if (screenChanged(shown)) presentPicture(shown);
}

constexpr backend::Backend kWindowBackend = [] {
    backend::Backend b;
    b.kind = BackendKind::Sdl;
    b.start = startWindow;
    b.stop = stopWindow;
    b.poll = pollWindow;
    b.wait = waitWindow;
    b.present = presentWindow;
    b.paced = pacedWindow;
    b.waitFrame = waitWindowFrame;
    return b;
}();

bool windowOpen() {
    return win.window != nullptr && win.renderer != nullptr;
}

}  // namespace

void firstWindowSize(int usableWidth, int usableHeight, int& width, int& height) {
    const int across = static_cast<int>(usableWidth * kDesktopShare) / kBaseWidth;
    const int down = static_cast<int>(usableHeight * kDesktopShare) / kBaseHeight;
    const int scale = std::max(1, std::min(across, down));
    width = kBaseWidth * scale;
    height = kBaseHeight * scale;
}

bool injectKey(const char* keyName, bool ctrl, bool alt, bool shift) {
    const SDL_Keycode key = sdlLibrary().GetKeyFromName(keyName);
    if (!windowOpen() || key == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod =
        static_cast<Uint16>((ctrl ? KMOD_LCTRL : 0) | (alt ? KMOD_LALT : 0) | (shift ? KMOD_LSHIFT : 0));
    handleEvent(event);
    return true;
}

bool injectText(const char* utf8) {
    if (!windowOpen()) return false;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    handleEvent(event);
    return true;
}

// Window coordinates to the renderer's logical ones, as SDL does for real events.
static void toLogical(int windowX, int windowY, int& logicalX, int& logicalY) {
    float fx = 0, fy = 0;
    sdlLibrary().RenderWindowToLogical(win.renderer, windowX, windowY, &fx, &fy);
    logicalX = static_cast<int>(fx);
    logicalY = static_cast<int>(fy);
}

bool injectMouseButton(int button, bool down, int windowX, int windowY) {
    if (!windowOpen() || button < 0 || button > 2) return false;
    static constexpr Uint8 kSdlButtons[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = kSdlButtons[button];
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    toLogical(windowX, windowY, event.button.x, event.button.y);
    handleEvent(event);
    return true;
}

bool injectMouseMotion(int windowX, int windowY, int dxWindow, int dyWindow) {
    if (!windowOpen()) return false;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    toLogical(windowX, windowY, event.motion.x, event.motion.y);
    int startX = 0, startY = 0;
    toLogical(windowX - dxWindow, windowY - dyWindow, startX, startY);
    event.motion.xrel = event.motion.x - startX;
    event.motion.yrel = event.motion.y - startY;
    handleEvent(event);
    return true;
}

bool injectFocusLost() {
    if (!windowOpen()) return false;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    handleEvent(event);
    return true;
}

bool injectWindowClose() {
    if (!windowOpen()) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    handleEvent(event);
    return true;
}

bool readBack(std::vector<uint8_t>& rgb, int& width, int& height) {
    if (!windowOpen()) return false;
    drawPicture(nowMs());
    if (sdlLibrary().GetRendererOutputSize(win.renderer, &width, &height) != 0) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    // Read in output pixels, not the letterboxed logical area.
    sdlLibrary().RenderSetLogicalSize(win.renderer, 0, 0);
    sdlLibrary().RenderSetViewport(win.renderer, nullptr);
    const int read =
        sdlLibrary().RenderReadPixels(win.renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3);
    int logicalWidth = 0, logicalHeight = 0;
    logicalSize(win.textureWidth, win.textureHeight, logicalWidth, logicalHeight);
    sdlLibrary().RenderSetLogicalSize(win.renderer, logicalWidth, logicalHeight);
    sdlLibrary().RenderPresent(win.renderer);
    if (read != 0) return false;
    rgb = std::move(pixels);
    return true;
}

void windowSize(int& width, int& height) {
    width = height = 0;
    if (win.window != nullptr) sdlLibrary().GetWindowSize(win.window, &width, &height);
}

bool resizeWindow(int width, int height) {
    if (!windowOpen()) return false;
    sdlLibrary().SetWindowSize(win.window, width, height);
    win.dirty = true;
    return true;
}

bool fullScreen() {
    return win.fullScreen;
}

uint64_t presentCount() {
    return win.presents;
}

void setClockForTest(double (*clockMs)()) {
    clockOverrideMs = clockMs;
}

bool pointerShown() {
    return sdlLibrary().ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

}  // namespace plat::sdl

namespace plat::backend {

namespace {

// A display is there when SDL's video starts on a driver that shows
// something; it is left started for the backend's start.
bool sdlDisplayAvailable() {
    std::string why;
    if (!sdl::loadSdl(why) || !sdl::startVideo()) return false;
    if (sdl::realDisplay()) return true;
    sdl::sdlLibrary().QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

void offerWindowBackend() {
    offerWindow(&sdl::kWindowBackend, sdlDisplayAvailable);
}

}  // namespace plat::backend
