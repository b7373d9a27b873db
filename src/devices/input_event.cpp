// Reading one input event from the mouse and the keyboard.
#include "devices/input_event.h"

#include "devices/console.h"

namespace {

// One key read; the 0 that starts an extended key is no event.
InputEvent readKeyEvent(InputReader& reader) {
    const int code = readKeyCode();
    if (code == 0) {
        // The flag outlives this call, so bytes 0 and 72 take two reads: the first gives None, the
        // second ExtendedKey 72.
        reader.scanCodeNext = true;
        return InputEvent{};
    }
    const InputEvent event = reader.scanCodeNext ? extendedInput(code) : keyInput(code);
    reader.scanCodeNext = false;
    return event;
}

}  // namespace

InputEvent pollInputEvent(InputReader& reader) {
    InputEvent event;
    if (mousePresent()) {
        // Blocks while any button is held, since the chord is complete only once all are up.
        const int chord = readMouseChord();
        if (chord != 0) event = chordInput(chord);
    }
    // Read last, so a key replaces a chord from the same poll, even when its byte is the 0 that
    // yields None.
    if (keyWaiting()) event = readKeyEvent(reader);
    return event;
}

PointerEvent waitPointerEvent(InputReader& reader) {
    PointerEvent p;
    // Fills dx and dy by reference; they stay 8 and 8 except for Motion.
    switch (waitPickPointer(p.dx, p.dy)) {
        case PickPointer::Right:
            p.event = chordInput(kChordRight);
            break;
        case PickPointer::Left:
            p.event = chordInput(kChordLeft);
            break;
        case PickPointer::Centre:
            p.event = chordInput(kChordCentre);
            break;
        case PickPointer::Motion:
            p.event = motionInput();
            break;
        case PickPointer::Key:
            // The wait leaves the key queued, so it is taken here.
            p.event = readKeyEvent(reader);
            break;
    }
    return p;
}

InputEvent waitInputEvent() {
    const int chord = waitChordOrKey();
    if (chord != 0) return chordInput(chord);
    const int code = readKeyCode();
    if (code != 0) return keyInput(code);
    // A 0 with nothing queued behind it gives None rather than another wait.
    return keyWaiting() ? extendedInput(readKeyCode()) : InputEvent{};
}
