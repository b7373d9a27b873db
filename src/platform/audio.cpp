// The audio model behind the backend's output device: a speaker tone (a
// square wave) and one PCM sound at a time, mixed into mono signed 16-bit
// samples when the backend's audio callback asks for them. The callback runs
// on its own thread, so all shared state sits behind one mutex.
//
// The callback fills whole buffers at its own pace, so the speaker is kept as
// a queue of tones, each with the time it was on: a 25 ms note sounds for
// 25 ms however the buffers fall, one buffer late.
#include "platform/audio.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/clock.h"

namespace plat::audio {

namespace {

constexpr int kSpeakerLevel = 6000;     // square wave amplitude, of 32767
constexpr int kPcmScale = 160;          // 8-bit sample offset from 128 to 16-bit
constexpr size_t kMaxQueuedTones = 64;  // beyond this the output has stalled: the oldest go

// Seconds on the program's clock, or on the clock a test put in its place.
double (*clockOverride)() = nullptr;

double nowSeconds() {
    if (clockOverride != nullptr) return clockOverride();
    return clock::monotonicMs() / 1000.0;
}

// One speaker setting: its frequency (0 off), how long it was in force (open
// while it still is) and how much of it the output has rendered.
struct Tone {
    unsigned hz = 0;
    double startSeconds = 0.0;
    bool open = true;
    double seconds = 0.0;
    size_t renderedFrames = 0;
};

struct Mixer {
    std::mutex lock;
    bool available = false;
    std::deque<Tone> tones;     // the front is rendered; the back is the speaker now
    double speakerPhase = 0.0;  // in cycles, 0..1
    std::vector<uint8_t> pcm;
    unsigned pcmRateHz = 0;
    double pcmPosition = 0.0;  // in source samples
    bool pcmActive = false;
};

// Never destroyed: a device left open to the process's end may still ask
// for samples while the program's statics go.
Mixer& mixer() {
    static Mixer& m = *new Mixer;
    return m;
}

// The backend's opener, until it has been tried. Called only from the
// program's thread, outside the mixer's lock (the opener takes it).
bool (*deviceOpener)() = nullptr;

void openOfferedDevice() {
    if (deviceOpener == nullptr) return;
    bool (*open)() = deviceOpener;
    deviceOpener = nullptr;
    open();
}

// Sets the speaker: the tone in force is closed with the time it lasted.
void setSpeaker(Mixer& m, unsigned hz) {
    const double now = nowSeconds();
    // An empty queue is a speaker that is off and has nothing left to sound.
    if (m.tones.empty() ? hz == 0 : m.tones.back().hz == hz) return;
    if (!m.available) m.tones.clear();  // nothing renders: only the speaker now matters
    // Silence that the output is already playing (nothing queued before it)
    // ends now: a new tone never waits for an idle speaker's past.
    if (m.tones.size() == 1 && m.tones.front().hz == 0) m.tones.clear();
    if (!m.tones.empty()) {
        Tone& last = m.tones.back();
        last.open = false;
        last.seconds = now - last.startSeconds;
    }
    if (m.tones.size() >= kMaxQueuedTones) m.tones.pop_front();
    m.tones.push_back(Tone{hz, now});
}

// The tone to render next, dropping tones that have had their time.
const Tone* currentTone(Mixer& m, unsigned outputRateHz) {
    while (!m.tones.empty()) {
        const Tone& t = m.tones.front();
        if (t.open || t.renderedFrames < static_cast<size_t>(t.seconds * outputRateHz)) return &t;
        m.tones.pop_front();
    }
    return nullptr;
}

int speakerSample(Mixer& m, unsigned outputRateHz) {
    const Tone* tone = currentTone(m, outputRateHz);
    if (tone == nullptr) return 0;
    ++m.tones.front().renderedFrames;
    if (tone->hz == 0) {
        m.speakerPhase = 0.0;
        return 0;
    }
    const int value = m.speakerPhase < 0.5 ? kSpeakerLevel : -kSpeakerLevel;
    m.speakerPhase += static_cast<double>(tone->hz) / outputRateHz;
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

bool deviceOffered() {
    return deviceOpener != nullptr || deviceAvailable();
}

void offerDevice(bool (*open)()) {
    deviceOpener = open;
}

void speakerOn(unsigned frequencyHz) {
    if (frequencyHz != 0) openOfferedDevice();
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    setSpeaker(m, frequencyHz);
}

void speakerOff() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    setSpeaker(m, 0);
}

bool playPcm(const uint8_t* samples, size_t count, unsigned sampleRateHz) {
    openOfferedDevice();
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
    // The speaker keeps its setting, timed afresh from now.
    const unsigned speakerHz = m.tones.empty() ? 0 : m.tones.back().hz;
    m.tones.clear();
    if (available && speakerHz != 0) m.tones.push_back(Tone{speakerHz, nowSeconds()});
    if (!available) {
        // Nothing will take the samples any more: what was playing has ended.
        m.pcmActive = false;
        m.pcm.clear();
    }
}

void setClockForTest(double (*clockSeconds)()) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    clockOverride = clockSeconds;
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
