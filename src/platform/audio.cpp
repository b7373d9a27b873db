// The audio model behind the backend's output device: a speaker tone (a
// square wave) and one PCM sound at a time, mixed into mono signed 16-bit
// samples when the backend's audio callback asks for them. The callback runs
// on its own thread, so all shared state sits behind one mutex.
#include "platform/audio.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace plat::audio {

namespace {

constexpr int kSpeakerLevel = 6000;  // square wave amplitude, of 32767
constexpr int kPcmScale = 160;       // 8-bit sample offset from 128 to 16-bit

struct Mixer {
    std::mutex lock;
    bool available = false;
    unsigned speakerHz = 0;     // 0: speaker off
    double speakerPhase = 0.0;  // in cycles, 0..1
    std::vector<uint8_t> pcm;
    unsigned pcmRateHz = 0;
    double pcmPosition = 0.0;  // in source samples
    bool pcmActive = false;
};

Mixer& mixer() {
    static Mixer m;
    return m;
}

int speakerSample(Mixer& m, unsigned outputRateHz) {
    if (m.speakerHz == 0) return 0;
    const int value = m.speakerPhase < 0.5 ? kSpeakerLevel : -kSpeakerLevel;
    m.speakerPhase += static_cast<double>(m.speakerHz) / outputRateHz;
    m.speakerPhase -= static_cast<int>(m.speakerPhase);
    return value;
}

int pcmSample(Mixer& m, unsigned outputRateHz) {
    if (!m.pcmActive) return 0;
    const size_t index = static_cast<size_t>(m.pcmPosition);
    if (index >= m.pcm.size()) {
        m.pcmActive = false;
        m.pcm.clear();
        return 0;
    }
    m.pcmPosition += static_cast<double>(m.pcmRateHz) / outputRateHz;
    return (static_cast<int>(m.pcm[index]) - 128) * kPcmScale;
}

}  // namespace

bool deviceAvailable() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    return m.available;
}

void speakerOn(unsigned frequencyHz) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    if (m.speakerHz == 0) m.speakerPhase = 0.0;
    m.speakerHz = frequencyHz;
}

void speakerOff() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    m.speakerHz = 0;
}

bool playPcm(const uint8_t* samples, size_t count, unsigned sampleRateHz) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    if (!m.available) return false;
    if (samples == nullptr || count == 0 || sampleRateHz == 0) {
        m.pcmActive = false;
        m.pcm.clear();
        return true;  // nothing to hear: done at once
    }
    m.pcm.assign(samples, samples + count);
    m.pcmRateHz = sampleRateHz;
    m.pcmPosition = 0.0;
    m.pcmActive = true;
    return true;
}

bool pcmPlaying() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    return m.pcmActive;
}

void stopPcm() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    m.pcmActive = false;
    m.pcm.clear();
}

void setDeviceAvailable(bool available) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    m.available = available;
    if (!available) {
        // Nothing will take the samples any more: what was playing has ended.
        m.pcmActive = false;
        m.pcm.clear();
    }
}

void renderSamples(int16_t* out, size_t frames, unsigned outputRateHz) {
    if (out == nullptr) return;
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    for (size_t i = 0; i < frames; ++i) {
        int value = 0;
        if (outputRateHz > 0) value = speakerSample(m, outputRateHz) + pcmSample(m, outputRateHz);
        out[i] = static_cast<int16_t>(std::clamp(value, -32768, 32767));
    }
}

}  // namespace plat::audio
