// The audio model that the output device's callback reads: the speaker's
// square wave, PCM played at its own rate, and the end of a sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio.h"

namespace {

namespace audio = plat::audio;

// The mixer's clock, moved by the tests alone: how long a tone lasted does
// not depend on how fast a loaded machine runs the test.
double fakeSeconds = 0.0;
double fakeClock() {
    return fakeSeconds;
}

class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fakeSeconds = 100.0;
        audio::setClockForTest(fakeClock);
        audio::setDeviceAvailable(true);
        audio::speakerOff();
        audio::stopPcm();
    }
    void TearDown() override {
        audio::speakerOff();
        audio::stopPcm();
        audio::setDeviceAvailable(false);
        audio::setClockForTest(nullptr);
    }
    static std::vector<int16_t> render(size_t frames, unsigned rateHz) {
        std::vector<int16_t> out(frames, 12345);
        audio::renderSamples(out.data(), out.size(), rateHz);
        return out;
    }
};

int signChanges(const std::vector<int16_t>& v) {
    int changes = 0;
    for (size_t i = 1; i < v.size(); ++i) changes += (v[i] > 0) != (v[i - 1] > 0);
    return changes;
}

}  // namespace

TEST_F(AudioMixerTest, SpeakerIsASquareWaveOfItsFrequencyUntilSwitchedOff) {
    for (unsigned hz : {1046u, 1318u, 1568u}) {
        SCOPED_TRACE(hz);
        audio::speakerOn(hz);
        const std::vector<int16_t> second = render(44100, 44100);
        // Two sign changes a cycle; levels are only ever +A or -A.
        EXPECT_NEAR(signChanges(second), 2 * static_cast<int>(hz), 2);
        for (int16_t s : second) ASSERT_EQ(std::abs(s), std::abs(second[0]));
        EXPECT_GT(std::abs(second[0]), 1000);
    }
    audio::speakerOff();
    for (int16_t s : render(1000, 44100)) ASSERT_EQ(s, 0);
}

// The output renders a whole buffer at a time, often after several speaker
// changes: each tone still sounds, in order, for as long as it was on.
TEST_F(AudioMixerTest, TonesSetBetweenTwoBuffersAllSoundInOrder) {
    render(100, 44100);
    audio::speakerOn(1000);
    fakeSeconds += 0.030;
    audio::speakerOn(2000);
    fakeSeconds += 0.030;
    audio::speakerOff();
    const std::vector<int16_t> out = render(44100, 44100);
    // Half periods of 22 samples, then of 11, then silence for good.
    size_t firstSilent = 0;
    while (firstSilent < out.size() && out[firstSilent] != 0) ++firstSilent;
    ASSERT_NEAR(static_cast<double>(firstSilent), 2 * 1323.0, 2.0) << "both tones for their 30 ms";
    for (size_t i = firstSilent; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    std::vector<size_t> halfPeriods;
    size_t last = 0;
    for (size_t i = 1; i < firstSilent; ++i) {
        if ((out[i] > 0) == (out[i - 1] > 0)) continue;
        halfPeriods.push_back(i - last);
        last = i;
    }
    ASSERT_GT(halfPeriods.size(), 100u);
    EXPECT_NEAR(static_cast<double>(halfPeriods[10]), 22.05, 1.0);
    EXPECT_NEAR(static_cast<double>(halfPeriods[halfPeriods.size() - 5]), 11.03, 1.0);
}

// Regression: a speaker that had been off for a long time (or off while no
// output ran) made the next tone wait that long in silence.
TEST_F(AudioMixerTest, ToneAfterALongSilenceSoundsAtOnce) {
    const struct {
        const char* label;
        bool outputAway;  // the output device closed and opened again meanwhile
    } cases[] = {{"speaker idle, output running", false}, {"output closed and opened again", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        audio::speakerOn(1000);
        fakeSeconds += 0.025;
        audio::speakerOff();
        render(44100, 44100);  // the tone is heard and the output goes on rendering silence
        if (c.outputAway) {
            audio::setDeviceAvailable(false);
            audio::speakerOn(500);  // unheard
            audio::speakerOff();
            audio::setDeviceAvailable(true);
        }
        fakeSeconds += 600.0;  // ten minutes later, not rendered meanwhile
        audio::speakerOn(2000);
        const std::vector<int16_t> out = render(100, 44100);
        EXPECT_NE(out[0], 0);
        audio::speakerOff();
        render(44100, 44100);
    }
}

TEST_F(AudioMixerTest, PcmPlaysAtItsOwnRateAndThenEnds) {
    const uint8_t samples[] = {128, 255, 0, 192};
    ASSERT_TRUE(audio::playPcm(samples, 4, 8000));
    EXPECT_TRUE(audio::pcmPlaying());
    const std::vector<int16_t> out = render(8, 16000);  // each sample twice
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_GT(out[2], 0);
    EXPECT_EQ(out[2], out[3]);
    EXPECT_LT(out[4], 0);
    EXPECT_GT(out[6], 0);
    EXPECT_LT(out[6], out[2]);
    // The sound has been used up: it ends at the next sample asked for.
    EXPECT_EQ(render(1, 16000)[0], 0);
    EXPECT_FALSE(audio::pcmPlaying());
}

TEST_F(AudioMixerTest, SpeakerAndPcmMixWithoutWrapping) {
    std::vector<uint8_t> loud(1000, 255);
    audio::speakerOn(1000);
    ASSERT_TRUE(audio::playPcm(loud.data(), loud.size(), 44100));
    for (int16_t s : render(500, 44100)) ASSERT_GT(s, 0) << "a loud sum must not wrap round to negative";
}

TEST_F(AudioMixerTest, StopEndsAtOnceAndNoDeviceRefusesPlayback) {
    std::vector<uint8_t> sound(10000, 200);
    ASSERT_TRUE(audio::playPcm(sound.data(), sound.size(), 8000));
    audio::stopPcm();
    EXPECT_FALSE(audio::pcmPlaying());
    EXPECT_EQ(render(10, 8000)[5], 0);

    ASSERT_TRUE(audio::playPcm(sound.data(), sound.size(), 8000));
    audio::setDeviceAvailable(false);  // the device went away mid-sound
    EXPECT_FALSE(audio::pcmPlaying());
    EXPECT_FALSE(audio::deviceAvailable());
    EXPECT_FALSE(audio::playPcm(sound.data(), sound.size(), 8000));
    EXPECT_FALSE(audio::pcmPlaying());
}
