// The placement of every shown object of a pass in one sweep: the view's
// conversion in single precision over the shown objects' columns, without
// branches, so that the compiler vectorises it; the program carries a
// version for each of SSE2, AVX2 and AVX-512 and takes the processor's best. Where single precision could put
// an object on another pixel than placeShownObject (within its rounding margin of a pixel's edge, of the
// horizon, of the view's edges), the object is marked unsure and placeShownObject decides; every object thus
// lands where the double-precision placement puts it.
#pragma once

#include <cstddef>

#include "core/screen_point.h"
#include "sky/shown_objects.h"
#include "sky/view_frame.h"

// Avx512: the foundation with the BW, VL and DQ extensions.
enum class InstructionSet { Sse2, Avx2, Avx512 };
bool instructionSetAvailable(InstructionSet set);
// The best this processor has.
InstructionSet bestInstructionSet();
const char* instructionSetName(InstructionSet set);

// Fills shown.next and shown.flags for every shown object, with the best
// instruction set (or the one named, when the processor has it, else SSE2).
void placeShownObjects(const ViewFrame& frame, ShownObjects& shown);
void placeShownObjects(const ViewFrame& frame, ShownObjects& shown, InstructionSet set);

// Object i's point after placeShownObjects.
inline ScreenPoint placedPoint(const ViewFrame& frame, const ShownObjects& shown, size_t i) {
    return (shown.flags[i] & kPlacementUnsure) ? placeShownObject(frame, shown.objects[i]) : shown.next[i];
}
