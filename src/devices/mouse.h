// The program's contact with the mouse driver.
#pragma once

#include <cstdint>

// What detectMouse found: 1 when a mouse driver answers, and its buttons.
int16_t mousePresent();
uint8_t mouseButtons();
// Back to no mouse found (a fresh run of the program).
void forgetMouse();

// Chord codes: the sum of the buttons seen down.
constexpr int16_t kChordLeft = 1;
constexpr int16_t kChordRight = 2;
constexpr int16_t kChordCentre = 4;

void detectMouse();  // start-up: what mousePresent and mouseButtons give
int16_t resetMouse();
void showMouseCursor();
void hideMouseCursor();
struct ButtonPress {
    int16_t status = 0;    // bit 0 left, bit 1 right, bit 2 centre down
    int16_t presses = 0;   // presses of the button since the last call
    int16_t x = 0, y = 0;  // position of the last press
};
ButtonPress readButtonPress(int16_t button);
// The press record of a button (0 left, 1 right, 2 centre) as the last
// readButtonPress for it filled it: x and y are those of its last press.
const ButtonPress& lastButtonPress(int16_t button);
void setMouseXRange(int16_t minimum, int16_t maximum);
void setMouseYRange(int16_t minimum, int16_t maximum);
void readMouseMotion(int16_t& dx, int16_t& dy);
int leftHeld();
int rightHeld();
int centreHeld();
int16_t readMouseChord();
// Pick mode's wait: a held button, mouse motion (dx across, dy upwards) or a
// waiting key, which is left queued (dx = dy = 8); without a mouse, Key at once.
enum class PickPointer : uint8_t { Key, Right, Left, Centre, Motion };
PickPointer waitPickPointer(int16_t& dx, int16_t& dy);
// The same as one code: the right button 27 (Escape), the left 83 ('S',
// select), the centre 111 ('o', outlines), motion 73, else the key read.
int16_t readPickInput(int16_t& dx, int16_t& dy);
