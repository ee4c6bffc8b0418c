/*
 * Pulls samples out of a mixer by hand and judges them by their summed sizes or sample by sample.
 * Its time moves on only as samples are asked for, so each call to Listen or Loudness hears the
 * stretch after the last one.
 */
#include "platform/desktop/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/vorbis_reader.h"

namespace platform {
namespace {

class Mixing : public testing::Test {
protected:
    static std::vector<float> Listen(Mixer& mixer, float seconds) {
        std::vector<float> samples(static_cast<int>(seconds * Mixer::RATE) * Mixer::CHANNELS);
        mixer.Mix(samples);
        return samples;
    }

    /// The sum of the samples' sizes.
    static double Loudness(Mixer& mixer, float seconds) {
        double sum = 0;
        for (const float sample : Listen(mixer, seconds)) sum += std::abs(sample);
        return sum;
    }

    // Must stay above `length`, which is read from it during construction.
    const std::string chime = ReadFile(ContentFolder() + "/builtin/sounds/puzzle_completion1.ogg").value();
    const float length = VorbisReader(chime).Seconds();
    Mixer mixer;
};

TEST_F(Mixing, OneShotsAddUpAndEnd) {
    mixer.Play(chime, 0.2f, false);
    const double alone = Loudness(mixer, length + 0.01f);
    ASSERT_GT(alone, 1);
    EXPECT_EQ(Loudness(mixer, 1), 0);

    mixer.Play(chime, 0.2f, false);
    mixer.Play(chime, 0.4f, false);
    mixer.Play("not a sound", 1, true);
    // Copies of one sound started together add up sample by sample: 0.2 + 0.4 is three times the
    // 0.2 heard alone. The undecodable sound must add nothing, even as a loop.
    EXPECT_NEAR(Loudness(mixer, length + 0.01f) / alone, 3, 0.01);
}

TEST_F(Mixing, ALoopGoesRoundUntilStopped) {
    const auto voice = mixer.Play(chime, 0.5f, true);
    const double first = Loudness(mixer, length);
    EXPECT_NEAR(Loudness(mixer, 2 * length) / first, 2, 0.01);
    mixer.Stop(voice);
    Listen(mixer, 0.02f);
    EXPECT_EQ(Loudness(mixer, length), 0);
}

TEST_F(Mixing, APausedSoundIsSilentAndKeepsItsPlace) {
    Mixer unbroken;
    unbroken.Play(chime, 1, false);
    // Matches the three stretches below: before the pause, right after it, where the sound still
    // moves on, and after resuming.
    for (int i = 0; i < 3; ++i) Listen(unbroken, 0.05f);

    const auto voice = mixer.Play(chime, 1, false);
    Listen(mixer, 0.05f);
    mixer.SetPaused(voice, true);
    Listen(mixer, 0.05f);
    EXPECT_EQ(Loudness(mixer, length), 0);
    mixer.SetPaused(voice, false);
    Listen(mixer, 0.05f);
    EXPECT_TRUE(Listen(mixer, 0.1f) == Listen(unbroken, 0.1f));
}

}  // namespace
}  // namespace platform
