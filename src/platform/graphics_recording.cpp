// The shape record of the graphics device.
#include "platform/graphics_recording.h"

#include "platform/graphics_device_state.h"

namespace plat::gfx {

namespace {

bool recording = false;
int depth = 0;  // shapes being drawn, outermost first
std::vector<RecordedShape> shapes;

}  // namespace

void startShapeRecording() {
    shapes.clear();
    recording = true;
    depth = 0;
}

void stopShapeRecording() {
    // The shapes stay readable until the next start clears them.
    recording = false;
}

// The reference is to the live list, so later drawing calls or a new start change what the caller
// sees.
const std::vector<RecordedShape>& recordedShapes() {
    return shapes;
}

MarkerScope::MarkerScope(int marker, int markerArgument, int x, int y, int colour) {
    // With no scope made, depth stays untouched and the destructor has nothing to undo.
    if (!recording) return;
    RecordedShape shape;
    shape.kind = ShapeKind::Marker;
    // Viewport to screen coordinates: view.left 100 and x 5 give 105.
    shape.x1 = shape.x2 = detail::device.view.left + x;
    shape.y1 = shape.y2 = detail::device.view.top + y;
    shape.colour = colour & detail::device.pixelMask;
    shape.marker = marker, shape.markerArgument = markerArgument;
    scope.emplace(shape);
}

MarkerScope::~MarkerScope() = default;

namespace detail {

bool recordingShapes() {
    return recording;
}

ShapeScope::ShapeScope(const RecordedShape& shape) {
    if (recording && depth == 0) {
        // Nothing drawn before a clear screen can show.
        if (shape.kind == ShapeKind::Clear) shapes.clear();
        shapes.push_back(shape);
        shapes.back().clip = device.view;
    }
    // Counted even when nothing was added, because the destructor lowers depth unconditionally;
    // text at depth 0 is recorded, its lines at depth 1 are not.
    ++depth;
}

ShapeScope::~ShapeScope() {
    --depth;
}

}  // namespace detail

}  // namespace plat::gfx
