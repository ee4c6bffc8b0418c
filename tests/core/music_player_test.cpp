/*
 * Checks which track MusicPlayer is on and whether it plays, as the stored state, the ticked
 * tracks and the settings switch change. Constructing a player stands for opening a puzzle: it
 * reads the state that the one before left in the preferences, which is how a test sees what was
 * saved. The constructor argument is the position of the switch, and it overrides the saved state
 * when the musicSwitch preference marks a change.
 */
#include "core/music_player.h"

#include "core/model/json.h"
#include "device_test.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

using enum MusicTrackId;
using platform::Prefs;

class MusicModel : public DeviceTest {
protected:
    // Setting the button state has no effect on the track by itself; Process is the step that
    // reacts to it, so it has to follow.
    static void Untick(MusicPlayer& music, MusicTrackId track) {
        music.ButtonStates[track] = MusicPanelButtonState::off;
        music.Process();
    }
};

TEST_F(MusicModel, AStoredStateThatCannotBePlayedGivesTheFirstRunState) {
    // The last three are readable but name tracks that cannot be played: 7, -1, and 0 while
    // claiming to play. Dreams is stored as 1.
    for (const char* stored :
         {"", "rubbish", "{\"PlayerState\":", "[1]", R"({"CurrentTrack":"7","Dreams":"1"})",
          R"({"CurrentTrack":"-1"})", R"({"PlayerState":"true","CurrentTrack":"0"})"}) {
        SCOPED_TRACE(stored);
        Prefs().SetString("MusicPlayer", stored);

        const MusicPlayer music(true);

        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(music.CurrentTrack, Dreams);
        EXPECT_EQ(music.GetCheckedTracks(), (std::vector{Dreams, Serenity, Accordion}));
        // The constructor also writes the repaired state back, so the bad one is not met again.
        EXPECT_EQ(JsonNode::Parse(Prefs().GetString("MusicPlayer"))["CurrentTrack"].AsInt(), 1);
    }
}

TEST_F(MusicModel, UntickingTheCurrentTrackMovesOn) {
    // Unticking the last track, Accordion, goes back to Serenity, and not round to Dreams as the
    // next button would.
    const std::pair<MusicTrackId, MusicTrackId> cases[]{
        {Dreams, Serenity}, {Serenity, Accordion}, {Accordion, Serenity}};
    for (const auto& [current, following] : cases) {
        // The player of the previous case saved its ticks, so they are cleared to start from the
        // first-run state.
        Prefs().DeleteAll();
        MusicPlayer music(true);
        music.CurrentTrack = current;
        Untick(music, current);
        EXPECT_EQ(music.CurrentTrack, following) << NameOf(current);
    }
}

TEST_F(MusicModel, WithNothingTickedItStaysSilentAcrossPuzzles) {
    MusicPlayer first(true);
    for (const MusicTrackId track : {Dreams, Serenity, Accordion}) Untick(first, track);

    MusicPlayer second(true);
    // Neither play nor next may start the music while no track is ticked.
    second.PlayPauseButtonClick();
    second.NextOrPreviousButtonClick(true);

    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(second.CurrentTrack, None);
}

TEST_F(MusicModel, NextAndPreviousWrapRoundTheTickedTracks) {
    MusicPlayer music(true);
    music.NextOrPreviousButtonClick(false);
    EXPECT_EQ(music.CurrentTrack, Accordion);
    music.NextOrPreviousButtonClick(true);
    EXPECT_EQ(music.CurrentTrack, Dreams);
    Untick(music, Serenity);
    music.NextOrPreviousButtonClick(true);
    EXPECT_EQ(music.CurrentTrack, Accordion);
}

TEST_F(MusicModel, TheSettingsSwitchHoldsForEveryLaterPuzzle) {
    ASSERT_TRUE(MusicPlayer(true).IsPlaying());
    EXPECT_TRUE(MusicPlayer(false).IsPlaying()) << "only a change of the switch overrides the panel";
    for (const bool switchedOn : {false, true}) {
        // Marks the switch as changed. The next player obeys its argument and clears the mark; the
        // one after it has no mark and gets the same answer from the saved state.
        Prefs().SetInt("musicSwitch", 1);
        EXPECT_EQ(MusicPlayer(switchedOn).IsPlaying(), switchedOn);
        EXPECT_EQ(Prefs().GetInt("musicSwitch"), 0);
        EXPECT_EQ(MusicPlayer(switchedOn).IsPlaying(), switchedOn);
    }
}

}  // namespace
}  // namespace quillory
