// The size comparison: two of the 29 size objects side by side as filled
// discs at one scale, with their diameters in miles above them, the ratio of
// the diameters between them and their names below.
#pragma once

#include <cstdint>
#include <string>

// Index out of 0..28 is brought to the nearest end of the table.
int16_t clampSizeObject(int16_t index);
// The colour of a size object in the symbol set: the body's own for 0..10,
// that of magnitude class 1 for the stars and moons.
int16_t sizeObjectColour(int16_t index, int16_t symbolSet);
// Disc radii in pixels for the current screen: the larger object gets half
// the available size, the smaller the same scale (0 when it is too small to
// draw, then the picture is not to scale).
void sizeRadii(int16_t a, int16_t b, int16_t& radiusA, int16_t& radiusB);
// "863,040 Miles": the diameter in miles, digits grouped.
std::string sizeMilesText(int16_t index);
// "109.1 : 1.0" when A is at least as large as B, else "1.0 : 2,011.5".
std::string sizeRatioText(int16_t a, int16_t b);

// Draws the comparison of objects a and b on the started graphics screen, in
// the colours of the symbol set.
void drawSizes(int16_t a, int16_t b, int16_t symbolSet);
// Draws the comparison and waits for a key or mouse chord, whose code it returns (an extended key's
// scan code is read too, and 0 returned).
int16_t showSizes(int16_t a, int16_t b, int16_t symbolSet);
