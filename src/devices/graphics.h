// The graphics layer: the only code that talks to the platform graphics
// device. It registers the linked-in drivers and the stroked font, chooses the
// display mode (detected or forced from the command line), starts and stops
// graphics around every graphic display, and offers the drawing primitives
// all displays share: pixels with optional exclusive-or, text with font,
// justification and size ratio, colour and fill calls that reduce colours for
// two- and four-colour modes, a diamond, and one framed text box that saves
// and restores the screen under it.
#pragma once

#include <cstdint>

#include "core/forced_graphics_mode.h"
#include "core/screen_point.h"
#include "devices/object_colours.h"

// The mode started last: filled by startGraphics, kept while graphics are off.
struct GraphicsState {
    int16_t driverKind = 0;    // driver number in force; 0 asks the device to detect
    int16_t modeNumber = 0;    // mode within the driver
    int16_t maxX = 639;        // largest x pixel coordinate
    int16_t maxY = 479;        // largest y pixel coordinate
    double pixelAspect = 1.0;  // pixel height over width; 1.0 for square pixels
    int16_t colourCount = 16;  // larger of the palette size and highest colour + 1
    char modeName[40] = {};    // the device's name of the started mode
};

// The graphics layer's state is its own: read it here, change it only by
// starting a mode.
const GraphicsState& graphicsState();
// Back to the state before any mode was started, exclusive-or off (a fresh
// run of the program).
void forgetGraphicsMode();

// The display mode that the command line forces (None: detect) and the mode
// the SuperVGA driver reports to its detection routine (0..4).
struct GraphicsOptions {
    ForcedGraphicsMode forcedMode = ForcedGraphicsMode::None;
    int16_t superVgaMode = 0;
};

// Once at start-up, with the options kept for every later startGraphics: 0,
// or -1 after printing the failure message.
int16_t registerGraphics(const GraphicsOptions& options = GraphicsOptions{});
// 0 with the screen cleared and graphicsState filled; -1 (nothing printed)
// when the device cannot start the chosen driver and mode.
int16_t startGraphics();
// Closes the device; the screen returns to text.
void stopGraphics();
void clearGraphics();

// The detection routine of the SuperVGA user drivers: the wanted mode.
int16_t superVgaDetect();

// True while the 256-colour SuperVGA mode with its grey and blue ramps is in force.
bool superVgaShading();

// Colour reduction for two- and four-colour modes.
int16_t mapColour(int16_t colour);
void plotPixel(int16_t x, int16_t y, int16_t colour);
// When on, plotPixel combines its colour with the screen by exclusive-or.
void setXorPlotting(bool on);
bool xorPlottingOn();

// How a text is set: horizontal 0 left, 1 centre, 2 right; vertical 0
// bottom, 1 centre, 2 top; font 0 the 8x8 bitmap font, 1 the stroked font;
// direction 0 across, 1 upward; size multiplier/divisor.
struct TextStyle {
    int16_t horizontal = 0, vertical = 0;
    int16_t font = 0, direction = 0;
    int16_t multiplier = 1, divisor = 1;
};

void drawText(int16_t x, int16_t y, const char* text, const TextStyle& style, int16_t colour);
// drawText of oldText in eraseColour and then of newText in colour at the
// same place, drawing only the letters that change where it can (always
// across: the style's direction is not read).
void redrawText(ScreenPoint at, const char* oldText, const char* newText, const TextStyle& style,
                int16_t eraseColour, int16_t colour);
// The text's size in the style's font, direction and size (its placing is
// not read).
void measureText(const char* text, const TextStyle& style, int16_t& height, int16_t& width);

void setDrawColour(int16_t colour);
void setFillColourStyle(int16_t pattern, int16_t colour);
void floodFillTo(int16_t x, int16_t y, int16_t borderColour);
// Four lines round (x, y) at distance r; writeMode 0 copy, 1 exclusive-or
// (left in force afterwards).
void drawDiamond(int16_t x, int16_t y, int16_t r, int16_t writeMode);

// The one framed text box. openTextBox returns 0 with the box's viewport in
// force (coordinates relative to its corner), or -1 when the area under it
// cannot be saved. A character width of 0 means: measure the frame letters.
int16_t openTextBox(ScreenPoint corner, int16_t width, int16_t height, int16_t charHeight, int16_t charWidth,
                    int16_t colour);
// Puts the saved area back; the box's viewport must be in force. Nothing
// happens when no box is open.
void closeTextBox();
// The viewport that was in force when the box opened (the whole screen when
// no box is open), and the box's own.
void useScreenViewport();
void useBoxViewport();
bool textBoxOpen();

// Plain device operations the displays draw with, passed straight through.
void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // current colour and write mode
void drawRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
void drawCircle(int16_t x, int16_t y, int16_t radius);  // aspect-corrected
void setLineWriteMode(int16_t writeMode);               // 0 copy, 1 exclusive-or
void setDeviceColour(int16_t colour);                   // the colour as given, without mapColour
void setClipViewport(int16_t left, int16_t top, int16_t right, int16_t bottom);
void clearCurrentViewport();
int16_t readPixel(int16_t x, int16_t y);
// The pixel at screen coordinates, whatever viewport is in force.
int16_t readScreenPixel(int16_t x, int16_t y);
// Saved screen areas: bytes needed, save, and put back with an operation
// (0 copy, 1 exclusive-or).
uint32_t imageBytes(int16_t left, int16_t top, int16_t right, int16_t bottom);
void saveImage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer);
void putSavedImage(int16_t left, int16_t top, const void* buffer, int16_t operation);
// A whole ellipse about (x, y) in the current colour.
void drawEllipse(int16_t x, int16_t y, int16_t xRadius, int16_t yRadius);
