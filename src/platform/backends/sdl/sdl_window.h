// The window backend's own calls beyond the backend table, for the tests and
// the benchmark: synthetic input through the same handlers as real events,
// and the picture the window shows, read back. No SDL types appear here.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::sdl {

// The first window: the largest whole multiple of 640x480 within 80% of the
// usable desktop (width x height in pixels; 0 when unknown), at least 640x480.
void firstWindowSize(int usableWidth, int usableHeight, int& width, int& height);

// A key press by its SDL key name ("Up", "F11", "A", "Return"...), with
// modifiers; false when the name is unknown or no window is open.
bool injectKey(const char* keyName, bool ctrl, bool alt, bool shift);
bool injectText(const char* utf8);
// Mouse input at a window position (window coordinates).
bool injectMouseButton(int button, bool down, int windowX, int windowY);  // 0 left, 1 right, 2 centre
bool injectMouseMotion(int windowX, int windowY, int dxWindow, int dyWindow);
bool injectFocusLost();
bool injectWindowClose();

// Draws the current screen and reads the window's pixels back as r, g, b.
bool readBack(std::vector<uint8_t>& rgb, int& width, int& height);
void windowSize(int& width, int& height);
bool resizeWindow(int width, int height);
bool fullScreen();
// Whether the system pointer shows over the window.
bool pointerShown();
// Presents counted since the window opened.
uint64_t presentCount();
// The clock that paces presents and blinking, in milliseconds; nullptr puts
// the steady clock back.
void setClockForTest(double (*clockMs)());

}  // namespace plat::sdl
