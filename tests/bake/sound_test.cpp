/*
 * Decodes baked sounds to plain samples and measures their length, peak, loudness and jumps.
 * Listen reads from the content folder, so the sounds must be baked before these tests run, and
 * sox must be installed. Cues are compared with the loudest of the music, and the tunes are
 * checked for a clean return from end to start. The last test bakes faulty scores itself and needs
 * no finished sounds.
 */
#include "bake/sound/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>

#include "bake/oven/files.h"
#include "bake/oven/program.h"
#include "platform/device.h"
#include "support/temp_folder.h"

namespace {

using Samples = std::span<const float>;

constexpr int RATE = 44100;
// 2205 samples, or 50 milliseconds.
constexpr int MOMENT = RATE / 20;
constexpr float SILENCE_DB = -55;
constexpr float CODEC_NOISE = 0.001f;
/// A cue over the music leaves room for a click on top.
constexpr float HEADROOM = 0.67f;

const std::vector<std::string> MUSIC = {"menu_music_loop", "dreams", "serenity", "accordion"};
const std::vector<std::string> CUES = {"generalButton",
                                       "select_background",
                                       "start_screen_buttons",
                                       "category_click",
                                       "view_puzzle",
                                       "puzzle_completion1",
                                       "puzzle_completion2",
                                       "puzzle_completion3",
                                       "puzzle_completion4",
                                       "move_pieces_in_UI_loop_short",
                                       "move_pieces_in_UI_loop_long",
                                       "new_background_slides_in",
                                       "place_matching_puzzle_piece",
                                       "puzzle_pieces_movement",
                                       "placement_piece",
                                       "drag_piece_in",
                                       "drag_piece_out"};

/// The baked sound, decoded to mono.
std::vector<float> Listen(const std::string& name) {
    const support::TempFolder folder;
    // The ending .f32 makes sox write bare 32-bit floats without a header, so the bytes can be
    // copied straight into samples. The rate is left as it is in the file, and the tests count on
    // it being RATE.
    bake::RunProgram({"sox", platform::ContentFolder() + "/builtin/sounds/" + name + ".ogg", "--channels",
                      "1", folder / "sound.f32"});
    const auto bytes = bake::ReadFile(folder / "sound.f32");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

float Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The wave may swing further down than up: for -0.5 and 0.3 the peak is 0.5. There must be at
    // least one sample.
    return std::max(-lowest, highest);
}

float LoudnessDb(Samples samples) {
    // Ten times the logarithm of the mean square: a steady 0.1 gives 0.01, or -20 dB. The 0.0
    // makes the sum a double. Pure silence gives minus infinity, which passes the "less than"
    // checks and fails the "greater than" ones.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                           samples.size());
}

float LargestStep(Samples samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(Sounds, CuesAreShortAndPromptAndStandAboveTheMusicWithoutClipping) {
    float musicPeak = 0;
    float musicLoudness = SILENCE_DB;
    for (const auto& name : MUSIC) {
        const auto music = Listen(name);
        musicPeak = std::max(musicPeak, Peak(music));
        musicLoudness = std::max(musicLoudness, LoudnessDb(music));
    }
    for (const auto& name : CUES) {
        SCOPED_TRACE(name);
        const auto cue = Listen(name);
        EXPECT_LT(cue.size(), 3u * RATE);
        // The first 50 milliseconds must already be heard, and the last 220 samples, about 5
        // milliseconds, must have died away so that the end does not click.
        EXPECT_GT(LoudnessDb(Samples(cue).first(MOMENT)), -45);
        EXPECT_LT(LoudnessDb(Samples(cue).last(RATE / 200)), SILENCE_DB);
        EXPECT_GT(Peak(cue), musicPeak);
        EXPECT_GT(LoudnessDb(cue), musicLoudness + 3);
        // Adding the peaks covers the worst case, in which both fall on the same sample. As the
        // cue's peak is the higher one, the music's must stay below 0.335.
        EXPECT_LT(Peak(cue) + musicPeak, HEADROOM);
    }
}

TEST(Sounds, MusicLastsAMinuteAndStartsAgainWithoutAClick) {
    for (const auto& name : MUSIC) {
        SCOPED_TRACE(name);
        const auto music = Listen(name);
        // Stops here on a short tune, since first and last below need at least MOMENT samples.
        ASSERT_GE(music.size(), 60u * RATE);
        EXPECT_GT(LoudnessDb(music), -40);
        EXPECT_GT(LoudnessDb(Samples(music).first(MOMENT)), SILENCE_DB);
        // On a repeat the first sample follows the last one. That jump may be no larger than those
        // the wave makes anyway in its final 50 milliseconds, plus a little for the codec.
        EXPECT_LT(std::abs(music.front() - music.back()),
                  LargestStep(Samples(music).last(MOMENT)) + CODEC_NOISE);
    }
}

TEST(Sounds, TheMenuLoopKeepsSoundingAndKeepsTimeAcrossItsSeam) {
    // Four beats at 96 a minute last 2.5 seconds, or 110250 samples. Multiplying before dividing
    // keeps the integer exact.
    constexpr int BAR = RATE * 4 * 60 / 96;
    const auto loop = Listen("menu_music_loop");

    EXPECT_EQ(loop.size() % BAR, 0u);
    // A tune that fades out would leave a hole at the seam even if its length were right.
    EXPECT_GT(LoudnessDb(Samples(loop).last(MOMENT)), LoudnessDb(loop) - 10);
}

TEST(Sounds, AScoreWithAMistakeStopsTheBake) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nK:C\n";
    // The second bar of the first score has three beats where 4/4 wants four. The other score has
    // full bars but lacks the line that sets its peak.
    const std::pair<std::string, std::string> cases[] = {
        {"% peak -9\n\n" + head + "CDEF | GAB | c4 |\n", "has a mistake"},
        {head + "CDEF | c4 |\n", "% peak"},
    };
    for (const auto& [score, complaint] : cases) {
        const support::TempFolder folder;
        bake::WriteFile(folder / "tune.abc", score);
        const auto bake = [&] { bake::BakeSound("tune", folder / "tune.abc", {folder.Path(), {}}); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
