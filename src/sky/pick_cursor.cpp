// The pick cursor: its two 8x8 images and its moves.
#include "sky/pick_cursor.h"

#include <cstddef>
#include <new>

#include "devices/graphics.h"

namespace {

// Keeps a movable arrow on the screen and gives back the pixels it covers. Showing it saves the
// block beneath and then draws the arrow by exclusive-or; hiding it puts that block back as it was
// when the arrow was drawn. One static PickCursor holds the images, position and visibility, and
// createPickCursor must fill it before the other operations have an effect. Placing and stepping
// both end in moveTo, which does the hiding and redrawing.
constexpr int16_t kBlock = 8;  // the cursor's square, pixels
constexpr int16_t kArrowColour = 15;

// The arrow's pixels as offsets from the block's corner: a filled triangle
// down the left with its tip at (1, 1), and the shaft along the diagonal.
constexpr struct {
    int8_t dx, dy;
} kArrowPixels[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
    {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {5, 1}, {4, 4}, {5, 5}, {6, 6},
};

struct PickCursor {
    uint8_t* cursorImage = nullptr;
    uint8_t* background = nullptr;
    uint32_t imageSize = 0;
    int16_t x = 0, y = 0;
    bool visible = false;
};

PickCursor cursor;

// The last corner position whose block still ends on the screen: with maxX 639 it is 632, covering
// 632 to 639.
int16_t lastX() {
    return static_cast<int16_t>(graphicsState().maxX - (kBlock - 1));
}
int16_t lastY() {
    return static_cast<int16_t>(graphicsState().maxY - (kBlock - 1));
}

// The block at the position fits the buffers in the mode now in force.
bool blockFits() {
    // The buffers were sized in the mode at creation. A mode that needs more bytes for the block
    // would overrun them, so the cursor then stays undrawn.
    return cursor.imageSize != 0 &&
           imageBytes(cursor.x, cursor.y, static_cast<int16_t>(cursor.x + kBlock - 1),
                      static_cast<int16_t>(cursor.y + kBlock - 1)) <= cursor.imageSize;
}

void saveBackground() {
    saveImage(cursor.x, cursor.y, static_cast<int16_t>(cursor.x + kBlock - 1),
              static_cast<int16_t>(cursor.y + kBlock - 1), cursor.background);
}

void drawCursor() {
    if (!blockFits()) return;
    // Saved before the arrow is drawn, or the arrow would become part of the background.
    saveBackground();
    putSavedImage(cursor.x, cursor.y, cursor.cursorImage, 1);
    cursor.visible = true;
}

void takeCursorOff() {
    putSavedImage(cursor.x, cursor.y, cursor.background, 0);
    cursor.visible = false;
}

// Moves to a position already within the screen, redrawing when visible.
void moveTo(int16_t x, int16_t y) {
    if (!pickCursorExists()) return;
    const bool wasVisible = cursor.visible;
    // The saved block belongs to the old position, so it goes back before x and y change.
    if (wasVisible) takeCursorOff();
    cursor.x = x;
    cursor.y = y;
    if (wasVisible) drawCursor();
}

// Jumps to the edge itself and drops the excess: with last 632, both 633 and 640 give 0, and -5
// gives 632.
int16_t wrapped(int value, int16_t last) {
    if (value < 0) return last;
    if (value > last) return 0;
    return static_cast<int16_t>(value);
}

}  // namespace

int16_t createPickCursor() {
    destroyPickCursor();
    const uint32_t bytes = imageBytes(0, 0, kBlock - 1, kBlock - 1);
    if (bytes == 0) return -1;
    cursor.cursorImage = new (std::nothrow) uint8_t[bytes];
    cursor.background = new (std::nothrow) uint8_t[bytes];
    if (!cursor.cursorImage || !cursor.background) {
        destroyPickCursor();
        return -1;
    }
    cursor.imageSize = bytes;
    // destroyPickCursor has set the position to (0, 0), so this keeps the screen corner in which
    // the arrow is now drawn and captured. It is put back at the end.
    saveBackground();
    // The arrow's image needs plain colours, not ones mixed with the screen; the caller's plotting
    // mode is restored afterwards.
    const bool xorWas = xorPlottingOn();
    setXorPlotting(false);
    for (int16_t dy = 0; dy < kBlock; ++dy)
        for (int16_t dx = 0; dx < kBlock; ++dx) plotPixel(dx, dy, 0);
    for (const auto& p : kArrowPixels) plotPixel(p.dx, p.dy, kArrowColour);
    setXorPlotting(xorWas);
    saveImage(0, 0, kBlock - 1, kBlock - 1, cursor.cursorImage);
    putSavedImage(0, 0, cursor.background, 0);
    return 0;
}

void destroyPickCursor() {
    delete[] cursor.cursorImage;
    delete[] cursor.background;
    // Clearing the pointers makes a second call harmless. The position returns to (0, 0), and an
    // arrow still on the screen is not taken off.
    cursor = PickCursor{};
}

bool pickCursorExists() {
    return cursor.cursorImage != nullptr;
}

bool pickCursorVisible() {
    return cursor.visible;
}

void showPickCursor() {
    if (pickCursorExists() && !cursor.visible) drawCursor();
}

void hidePickCursor() {
    if (pickCursorExists() && cursor.visible) takeCursorOff();
}

void pickCursorPosition(int16_t& x, int16_t& y) {
    x = cursor.x;
    y = cursor.y;
}

void placePickCursor(int16_t x, int16_t y) {
    const int16_t cx = x < 0 ? 0 : (x > lastX() ? lastX() : x);
    const int16_t cy = y < 0 ? 0 : (y > lastY() ? lastY() : y);
    moveTo(cx, cy);
}

void movePickCursorLeft(int16_t n) {
    moveTo(wrapped(cursor.x - n, lastX()), cursor.y);
}
void movePickCursorRight(int16_t n) {
    moveTo(wrapped(cursor.x + n, lastX()), cursor.y);
}
void movePickCursorUp(int16_t n) {
    moveTo(cursor.x, wrapped(cursor.y - n, lastY()));
}
void movePickCursorDown(int16_t n) {
    moveTo(cursor.x, wrapped(cursor.y + n, lastY()));
}
