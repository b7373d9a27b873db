// Reading one input event from the mouse and the keyboard.
#include "devices/input_event.h"

#include "devices/console.h"

InputEvent pollInputEvent(InputReader& reader) {
    InputEvent event;
    if (mousePresent) {
        const int chord = readMouseChord();
        if (chord != 0) event = chordInput(chord);
    }
    if (keyWaiting()) {
        const int code = readKeyCode();
        if (code == 0) {
            reader.scanCodeNext = true;
            return InputEvent{};
        }
        event = reader.scanCodeNext ? extendedInput(code) : keyInput(code);
        reader.scanCodeNext = false;
    }
    return event;
}

InputEvent waitInputEvent() {
    const int chord = waitChordOrKey();
    if (chord != 0) return chordInput(chord);
    const int code = readKeyCode();
    if (code != 0) return keyInput(code);
    return keyWaiting() ? extendedInput(readKeyCode()) : InputEvent{};
}
