// Audio: a speaker tone and background playback of 8-bit unsigned PCM.
// Without an audio device every call is accepted and nothing sounds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::audio {

bool deviceAvailable();  // an output device is open (the window backend's audio)
// A device is open or can be opened when a sound is first needed.
bool deviceOffered();
void speakerOn(unsigned frequencyHz);
void speakerOff();
// Starts playing a copy of the samples; false when there is no device.
bool playPcm(const uint8_t* samples, size_t count, unsigned sampleRateHz);
bool pcmPlaying();
void stopPcm();

// For backends: the window backend opens an output device, says so, and fills
// its buffers from its audio callback (any thread) with mono signed 16-bit
// samples at the device's rate: the speaker's square wave plus the PCM.
void setDeviceAvailable(bool available);
// A backend that can open a device offers its opener, which is called once,
// when the first tone or sound is played (so that a start-up that plays
// nothing never probes the sound system); it calls setDeviceAvailable when
// it succeeds. nullptr withdraws the offer.
void offerDevice(bool (*open)());
void renderSamples(int16_t* out, size_t frames, unsigned outputRateHz);

// For tests: the clock that times how long each speaker tone lasts, in
// seconds; nullptr puts the steady clock back.
void setClockForTest(double (*clockSeconds)());

}  // namespace plat::audio
