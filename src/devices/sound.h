// Sound cues and the title sound. The voice output is the audio device: when
// it is open, the cues and the title sound are Creative Voice Files played in
// the background; otherwise each cue is a rising three-note arpeggio on the
// speaker, repeated as often as the caller asks.
#pragma once

#include <cstdint>
#include <vector>

enum class SoundCue { Success = 1, Failure = 2, Question = 3 };

// 1 once the voice output is ready (the audio device is open), else 0.
int16_t voiceReady();
// Back to no voice output and no voice file held (a fresh run of the
// program).
void forgetSound();

// Readies the voice output once: 0 ready, -1 no voice output (no audio device,
// or soundOption false: the command line turned the sound card off), -2 the
// output failed to start. Does nothing when already ready.
int16_t initSound(bool soundOption);
// Reads a whole file into buffer (cleared first): 0 loaded, 1 the file cannot
// be opened, 2 no memory (the file is too large to hold).
int16_t loadVoiceFile(const char* fileName, std::vector<uint8_t>& buffer);
// Starts a voice file playing in the background: 0 playing, -1 the voice
// output is not ready, -2 the file cannot be loaded (missing or damaged).
int16_t playVoice(const char* fileName);
// Waits until the sound has ended (Escape stops it) and frees the voice buffer.
void finishVoice();
// Plays a cue and returns when it has been heard: the cue's voice file once
// when the voice output is ready, else count arpeggios on the speaker.
void playCue(int count, SoundCue cue);
