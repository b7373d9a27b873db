// Sound cues and the title sound.
#pragma once

#include <cstdint>

enum class SoundCue { Success, Failure, Question };

extern int16_t voiceReady;

int16_t initSound();                 // 0 ready, -1 no driver, -2 initialisation failed
int16_t playVoice(const char* fileName);  // 0 playing, -1 not ready, -2 cannot be loaded
void finishVoice();                  // waits for the end (Escape stops it)
void playCue(int count, SoundCue cue);  // returns when the cue has been heard
