// Sound cues and voice playback: the voice output follows the audio device
// and option s, voice files play in the background until they end or Escape
// stops them, damaged files cannot be loaded, and without voice output each
// cue is the speaker's rising arpeggio, count times.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "test_settings.h"

namespace {

std::string dataPath(const char* name) {
    return std::string(CELOVINE_SOURCE_DIR) + "/data/" + name;
}

// Stands in for the output device's callback: renders in small pieces, a
// little faster than real time, keeping what it rendered. A piece covers at
// least the time since the last one, as a real device's buffer does, so a
// thread woken late on a loaded machine still keeps up with the clock that
// the playback's time-out reads.
class OutputDevice {
  public:
    OutputDevice() {
        plat::audio::setDeviceAvailable(true);
        thread_ = std::thread([this] {
            std::vector<int16_t> piece;
            auto last = std::chrono::steady_clock::now();
            while (!stop_) {
                const auto now = std::chrono::steady_clock::now();
                const double seconds = std::chrono::duration<double>(now - last).count();
                last = now;
                piece.resize(std::max<size_t>(64, static_cast<size_t>(seconds * kRateHz * 1.1)));
                plat::audio::renderSamples(piece.data(), piece.size(), kRateHz);
                {
                    std::lock_guard<std::mutex> g(lock_);
                    heard_.insert(heard_.end(), piece.begin(), piece.end());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~OutputDevice() {
        stop_ = true;
        thread_.join();
        plat::audio::setDeviceAvailable(false);
    }
    std::vector<int16_t> heard() {
        std::lock_guard<std::mutex> g(lock_);
        return heard_;
    }
    static constexpr unsigned kRateHz = 44100;

  private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::vector<int16_t> heard_;
};

// The arpeggio's notes heard in a square wave, in order: the half periods
// between sign changes, averaged over eight, each matched to the nearest note
// within 5%; a run of at least ten matches is one note.
std::vector<int> notesHeard(const std::vector<int16_t>& samples) {
    static const int notes[] = {1046, 1318, 1568};
    std::vector<size_t> changes;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i] != 0 && samples[i - 1] != 0 && (samples[i] > 0) != (samples[i - 1] > 0))
            changes.push_back(i);
    std::vector<int> heard;
    int runNote = 0, runLength = 0;
    for (size_t i = 0; i + 8 < changes.size(); ++i) {
        const double hz = OutputDevice::kRateHz / (2.0 * (changes[i + 8] - changes[i]) / 8.0);
        int note = 0;
        for (int n : notes)
            if (std::fabs(hz - n) < 0.05 * n) note = n;
        if (note != runNote) {
            runNote = note;
            runLength = 0;
        }
        if (++runLength == 10 && note != 0) heard.push_back(note);
    }
    return heard;
}

class SoundCueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forgetSound();
        settings = Settings{};
        plat::keys::clearKeys();
    }
    void TearDown() override {
        finishVoice();
        forgetSound();
        settings = Settings{};
        plat::audio::setDeviceAvailable(false);
    }
};

}  // namespace

TEST_F(SoundCueTest, VoiceOutputNeedsTheAudioDeviceAndTheSoundCardOn) {
    plat::audio::setDeviceAvailable(false);
    EXPECT_EQ(initSound(true), -1);
    EXPECT_EQ(voiceReady(), 0);
    EXPECT_EQ(playVoice(dataPath("success.voc").c_str()), -1);

    plat::audio::setDeviceAvailable(true);
    EXPECT_EQ(initSound(false), -1);  // option s
    EXPECT_EQ(voiceReady(), 0);

    EXPECT_EQ(initSound(true), 0);
    EXPECT_EQ(voiceReady(), 1);
    plat::audio::setDeviceAvailable(false);
    EXPECT_EQ(initSound(true), 0) << "ready once, ready for the run";
}

TEST_F(SoundCueTest, VoicePlaysInTheBackgroundUntilItEnds) {
    OutputDevice device;
    ASSERT_EQ(initSound(true), 0);
    ASSERT_EQ(playVoice(dataPath("question.voc").c_str()), 0);
    EXPECT_TRUE(plat::audio::pcmPlaying()) << "playVoice returns while the sound goes on";
    finishVoice();
    EXPECT_FALSE(plat::audio::pcmPlaying());
    const std::vector<int16_t> heard = device.heard();
    // 0.5 s of sound at 22222 Hz is at least 0.5 s of output at 44100 Hz.
    EXPECT_GE(heard.size(), 22050u);
    int loud = 0;
    for (int16_t s : heard) loud += std::abs(s) > 2000;
    EXPECT_GT(loud, 100);
}

TEST_F(SoundCueTest, EscapeStopsTheVoiceAtOnceAndIsConsumed) {
    OutputDevice device;
    ASSERT_EQ(initSound(true), 0);
    ASSERT_EQ(playVoice(dataPath("celovine.voc").c_str()), 0);
    plat::keys::pushKey('q');  // read and passed over
    plat::keys::pushKey(plat::keys::kEscape);
    plat::keys::pushKey('z');
    finishVoice();
    EXPECT_FALSE(plat::audio::pcmPlaying());
    ASSERT_TRUE(plat::keys::keyWaiting());
    EXPECT_EQ(plat::keys::readKey(), 'z') << "keys after the Escape stay for the program";
    EXPECT_LT(device.heard().size(), 4u * 44100) << "stopped well before the title's end";
}

TEST_F(SoundCueTest, MissingAndDamagedFilesCannotBeLoaded) {
    OutputDevice device;
    ASSERT_EQ(initSound(true), 0);
    const std::string damaged =
        ::testing::TempDir() + "sound_cue_damaged_" + std::to_string(getpid()) + ".voc";
    {
        std::ifstream in(dataPath("success.voc"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        bytes.resize(bytes.size() / 2);  // cut inside its sound block
        std::ofstream(damaged, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string folder = ::testing::TempDir();
    for (const std::string& name : {dataPath("no_such.voc"), damaged, folder}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(playVoice(name.c_str()), -2);
        EXPECT_FALSE(plat::audio::pcmPlaying());
        finishVoice();  // returns at once
    }
    std::vector<uint8_t> buffer = {1};
    EXPECT_EQ(loadVoiceFile(dataPath("no_such.voc").c_str(), buffer), 1);
    EXPECT_TRUE(buffer.empty());
    std::remove(damaged.c_str());
}

TEST_F(SoundCueTest, CueWithVoicePlaysItsFileOnceWhateverTheCount) {
    OutputDevice device;
    ASSERT_EQ(initSound(true), 0);
    char start[4096];
    ASSERT_NE(getcwd(start, sizeof start), nullptr);
    ASSERT_EQ(chdir((std::string(CELOVINE_SOURCE_DIR) + "/data").c_str()), 0);
    playCue(0, SoundCue::Success);
    const size_t afterFirst = device.heard().size();
    playCue(5, SoundCue::Failure);
    ASSERT_EQ(chdir(start), 0);
    EXPECT_FALSE(plat::audio::pcmPlaying());
    EXPECT_GE(afterFirst, 0.55 * 44100) << "the success file was heard";
    EXPECT_LT(device.heard().size(), afterFirst + 3 * 44100) << "the failure file once, not five times";
}

TEST_F(SoundCueTest, WithoutVoiceEachCueIsTheArpeggioCountTimes) {
    // The device is there, but option s keeps the voice off. Nothing renders
    // while the cue plays: the mixer keeps each note with the time it was
    // on, so what is rendered afterwards is the whole cue, however late the
    // output is on a loaded machine.
    plat::audio::setDeviceAvailable(true);
    ASSERT_EQ(initSound(false), -1);
    const auto render = [](double seconds) {
        std::vector<int16_t> out(static_cast<size_t>(seconds * OutputDevice::kRateHz));
        plat::audio::renderSamples(out.data(), out.size(), OutputDevice::kRateHz);
        return out;
    };
    playCue(0, SoundCue::Question);
    EXPECT_TRUE(notesHeard(render(0.5)).empty()) << "count 0 is silent";
    playCue(2, SoundCue::Failure);
    const std::vector<int16_t> heard = render(20.0);
    const std::vector<int> twice = {1046, 1318, 1568, 1046, 1318, 1568};
    EXPECT_EQ(notesHeard(heard), twice);
    // The speaker is off once the cue has been heard.
    for (size_t i = heard.size() - 100; i < heard.size(); ++i) EXPECT_EQ(heard[i], 0);
}

// Headless, the speaker's notes once slept their 25 ms each on the wall
// clock, so a failing run waited the five-fold cue out in real time. They
// now pass on the simulated clock: exactly count times three notes.
TEST_F(SoundCueTest, HeadlessFailureBeepsTakeSimulatedTimeNotWallTime) {
    settings.soundEnabled = 0;
    plat::clock::useSimulatedTime(true);
    playCue(5, SoundCue::Failure);
    const double simulatedMs = plat::clock::monotonicMs();
    plat::clock::useSimulatedTime(false);
    EXPECT_EQ(simulatedMs, 5 * 3 * 25.0);
}
