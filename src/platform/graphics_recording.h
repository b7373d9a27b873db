// A record of the graphics device's drawing calls as shapes, for writers
// that redraw a screen as vectors. While recording is on, every drawing call
// adds one shape in screen coordinates (a call made inside another, such as
// the lines of stroked text, is covered by the outer one and not added).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics_device.h"

namespace plat::gfx {

enum class ShapeKind {
    Clear,          // the whole screen to colour 0
    Line,           // (x1, y1) to (x2, y2), both ends drawn
    Arc,            // centre (x1, y1), radii rx, ry, from startDeg to endDeg counter-clockwise
    FilledEllipse,  // centre (x1, y1), radii rx, ry: fillColour inside, colour on the outline
    Box,            // filled box from (x1, y1) to (x2, y2) inclusive in fillColour
    Text,           // text in a box from (x1, y1) to (x2, y2) inclusive; font 0 bitmap, 1 stroked
    Area,           // a flood-filled area in fillColour from the seed (x1, y1) up to the border colour
    Marker,         // a symbol of the caller's own at (x1, y1): marker and markerArgument say which
};

// One row of an area: from x1 to x2 inclusive on row y.
struct ShapeSpan {
    int y = 0, x1 = 0, x2 = 0;
};

struct RecordedShape {
    ShapeKind kind = ShapeKind::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rx = 0, ry = 0, startDeg = 0, endDeg = 360;
    int colour = 0, fillColour = 0;  // palette indices as stored on the screen; an area's border in colour
    bool exclusiveOr = false;
    Viewport clip;  // the viewport in force, screen coordinates
    int font = 0;
    double strokeScaleX = 1, strokeScaleY = 1;  // stroked text: pixels per font unit across and down
    std::string text;                           // code page 437
    int marker = 0, markerArgument = 0;
    std::vector<ShapeSpan> spans;
};

void startShapeRecording();
void stopShapeRecording();
// The shapes recorded since the start (recording goes on).
const std::vector<RecordedShape>& recordedShapes();

namespace detail {

// Records the shape while it lives, unless another shape is being drawn
// (then this call is part of it).
class ShapeScope {
  public:
    explicit ShapeScope(const RecordedShape& shape);
    ~ShapeScope();
    ShapeScope(const ShapeScope&) = delete;
    ShapeScope& operator=(const ShapeScope&) = delete;
};

// True while recording is on; hooks build their shape only then.
bool recordingShapes();

}  // namespace detail

// A drawing made of several device calls that a vector writer draws as one
// symbol of its own (an object's symbol on a chart): while the scope lives,
// the calls inside it are covered by it and not recorded. (x, y) are in the
// viewport as the calls inside take them; colour as stored on the screen.
class MarkerScope {
  public:
    MarkerScope(int marker, int markerArgument, int x, int y, int colour);
    ~MarkerScope();
    MarkerScope(const MarkerScope&) = delete;
    MarkerScope& operator=(const MarkerScope&) = delete;

  private:
    std::optional<detail::ShapeScope> scope;
};

}  // namespace plat::gfx
