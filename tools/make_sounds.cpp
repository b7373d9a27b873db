// Makes the program's sound files: the three cues ("success.voc",
// "failure.voc", "question.voc") and the title sound ("celovine.voc"), all
// synthesized from bell-like and soft tones, as 8-bit mono voice files at
// 22222 Hz. Usage: make_sounds [DIRECTORY] (default: the current directory).
// The output is the same on every run; the files in data/ were made with it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "devices/voice_file.h"

namespace {

constexpr unsigned kRateHz = 22222;  // rate byte 211: 1000000 / 45
constexpr double kTwoPi = 6.283185307179586;

using Track = std::vector<double>;  // samples in -1..1 before scaling

Track silence(double seconds) {
    return Track(static_cast<size_t>(seconds * kRateHz), 0.0);
}

// A struck bell: a few inharmonic partials, each dying away at its own rate,
// with a 4 ms attack so the start does not click.
void addBell(Track& t, double startS, double hz, double level, double decayS) {
    static const double partials[][3] = {
        {1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {3.01, 0.2, 0.4}, {4.2, 0.08, 0.3}};
    const size_t start = static_cast<size_t>(startS * kRateHz);
    const size_t length = static_cast<size_t>(decayS * 5.0 * kRateHz);
    for (size_t i = 0; i < length && start + i < t.size(); ++i) {
        const double s = static_cast<double>(i) / kRateHz;
        const double attack = std::min(1.0, s / 0.004);
        double v = 0.0;
        for (const auto& p : partials)
            v += p[1] * std::sin(kTwoPi * hz * p[0] * s) * std::exp(-s / (decayS * p[2]));
        t[start + i] += level * attack * v;
    }
}

// A soft held tone: two slightly detuned sines under a slow rise and fall.
void addPad(Track& t, double startS, double lengthS, double hz, double level) {
    const size_t start = static_cast<size_t>(startS * kRateHz);
    const size_t length = static_cast<size_t>(lengthS * kRateHz);
    for (size_t i = 0; i < length && start + i < t.size(); ++i) {
        const double s = static_cast<double>(i) / kRateHz;
        const double envelope = std::sin(3.141592653589793 * s / lengthS);
        const double v = std::sin(kTwoPi * hz * s) + std::sin(kTwoPi * hz * 1.003 * s + 1.0);
        t[start + i] += level * envelope * envelope * 0.5 * v;
    }
}

// A mellow tone with a pitch glide from hz to endHz, odd harmonics for a
// slightly reedy colour, and a short fade at both ends.
void addGlide(Track& t, double startS, double lengthS, double hz, double endHz, double level) {
    const size_t start = static_cast<size_t>(startS * kRateHz);
    const size_t length = static_cast<size_t>(lengthS * kRateHz);
    double phase = 0.0;
    for (size_t i = 0; i < length && start + i < t.size(); ++i) {
        const double u = static_cast<double>(i) / length;
        const double f = hz + (endHz - hz) * u * u;
        phase += kTwoPi * f / kRateHz;
        const double edge = std::min(1.0, std::min(u, 1.0 - u) * lengthS / 0.015);
        const double v = std::sin(phase) + 0.25 * std::sin(3.0 * phase) + 0.08 * std::sin(5.0 * phase);
        t[start + i] += level * edge * std::exp(-u * 1.5) * v;
    }
}

Track success() {
    Track t = silence(0.62);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) addBell(t, 0.065 * i, notes[i], 0.32, 0.09);
    return t;
}

Track failure() {
    Track t = silence(0.55);
    addGlide(t, 0.0, 0.2, 392.0, 370.0, 0.38);
    addGlide(t, 0.21, 0.32, 311.1, 277.2, 0.38);
    return t;
}

Track question() {
    Track t = silence(0.5);
    addBell(t, 0.0, 659.3, 0.3, 0.07);
    addGlide(t, 0.14, 0.34, 830.6, 987.8, 0.3);
    return t;
}

// The title: a slow chord swelling under a rising and falling run of bells,
// like stars coming out, and a last high chime.
Track title() {
    Track t = silence(4.2);
    const double chord[] = {261.6, 329.6, 392.0, 493.9};
    for (int i = 0; i < 4; ++i) addPad(t, 0.1 * i, 3.6 - 0.1 * i, chord[i], 0.09);
    const double run[] = {523.3,  659.3, 784.0,  987.8,  1174.7, 1568.0,
                          1318.5, 987.8, 1174.7, 1568.0, 1975.5, 2093.0};
    for (int i = 0; i < 12; ++i) addBell(t, 0.25 + 0.22 * i, run[i], 0.16, 0.16);
    addBell(t, 3.0, 2093.0, 0.2, 0.3);
    addBell(t, 3.0, 2637.0, 0.1, 0.25);
    return t;
}

// Fades the end out over the given time, so that every sound ends in silence.
void fadeOut(Track& t, double seconds) {
    const size_t n = std::min(t.size(), static_cast<size_t>(seconds * kRateHz));
    for (size_t i = 0; i < n; ++i) t[t.size() - 1 - i] *= static_cast<double>(i) / n;
}

// Scales to 8-bit unsigned with a fixed dither, peak at 90% of full range.
std::vector<uint8_t> toSamples(const Track& t) {
    double peak = 1e-9;
    for (double v : t) peak = std::max(peak, std::fabs(v));
    const double gain = 0.9 * 127.0 / peak;
    std::vector<uint8_t> out(t.size());
    uint32_t noise = 12345;
    for (size_t i = 0; i < t.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double dither = ((noise >> 8) & 0xFFFF) / 65536.0 - 0.5;
        const long v = std::lround(128.0 + t[i] * gain + dither);
        out[i] = static_cast<uint8_t>(std::clamp(v, 0L, 255L));
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    const struct {
        const char* name;
        Track (*make)();
        double fadeS;
    } sounds[] = {{"success.voc", success, 0.04},
                  {"failure.voc", failure, 0.04},
                  {"question.voc", question, 0.04},
                  {"celovine.voc", title, 0.6}};
    for (const auto& s : sounds) {
        const std::string path = dir + s.name;
        Track track = s.make();
        fadeOut(track, s.fadeS);
        if (!writeFile(path, makeVoiceFile(toSamples(track), kRateHz))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
