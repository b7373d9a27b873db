// Placeholder until the sound devices land: cues are recorded in the trace.
#include "devices/sound.h"

#include "platform/trace.h"

int16_t voiceReady = 0;

int16_t initSound() {
    return -1;
}
int16_t playVoice(const char*) {
    return -1;
}
void finishVoice() {}
void playCue(int count, SoundCue cue) {
    static const char* const names[] = {"Success", "Failure", "Question"};
    plat::trace::event("cue\t%s\t%d", names[static_cast<int>(cue)], count);
}
