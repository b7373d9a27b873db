// The program's contact with the mouse driver.
#pragma once

#include <cstdint>

extern int16_t mousePresent;
extern uint8_t mouseButtons;

void detectMouse();  // start-up: mousePresent and mouseButtons
int16_t resetMouse();
void showMouseCursor();
void hideMouseCursor();
struct ButtonPress {
    int16_t status = 0;   // bit 0 left, bit 1 right, bit 2 centre down
    int16_t presses = 0;  // presses of the button since the last call
    int16_t x = 0, y = 0; // position of the last press
};
ButtonPress readButtonPress(int16_t button);
void setMouseXRange(int16_t minimum, int16_t maximum);
void setMouseYRange(int16_t minimum, int16_t maximum);
void readMouseMotion(int16_t& dx, int16_t& dy);
int leftHeld();
int rightHeld();
int centreHeld();
int16_t readMouseChord();
int16_t readPickInput(int16_t& dx, int16_t& dy);
