// The program's end: the failure cue for a non-zero status, then the process.
#include "devices/program_end.h"

#include "devices/sound.h"
#include "platform/process.h"

void exitProgram(int16_t status) {
    // The status is decided here; input taken while the cue plays cannot change it.
    plat::process::beginExit(status);
    if (status != 0) playCue(5, SoundCue::Failure);
    plat::process::exitProcess(status);
}
