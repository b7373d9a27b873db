// Audio: a speaker tone and background playback of 8-bit unsigned PCM.
// Without an audio device every call is accepted and nothing sounds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::audio {

bool deviceAvailable();  // an output device is open (the window backend's audio)
void speakerOn(unsigned frequencyHz);
void speakerOff();
// Starts playing a copy of the samples; false when there is no device.
bool playPcm(const uint8_t* samples, size_t count, unsigned sampleRateHz);
bool pcmPlaying();
void stopPcm();

}  // namespace plat::audio
