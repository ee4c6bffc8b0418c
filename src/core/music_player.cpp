/*
 * Holds the play state, the current track and the ticks, and writes them to the preferences as one
 * JSON object. Construction takes the stored object if it passes ReadJSON's checks, or else saves
 * the defaults of a first run. The panel's actions change the fields and then save, and the panel
 * compares the fields before and after to drive the sound. With nothing ticked, Process leaves no
 * current track and pauses.
 */
#include "core/music_player.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/model/json.h"
#include "core/prelude.h"
#include "core/true_or_false.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

using platform::Prefs;
using enum MusicTrackId;
using enum MusicPlayerState;
using enum MusicPanelButtonState;

constexpr const char* STATE_KEY = "MusicPlayer";
constexpr std::array TRACKS{Dreams, Serenity, Accordion};

// Unreadable text is logged and becomes an empty node, so that a damaged preference can't stop the
// player from being built.
JsonNode StoredState() {
    try {
        return JsonNode::Parse(Prefs().GetString(STATE_KEY));
    } catch (const JsonError& error) {
        LogError("The music player's stored state is unreadable. {}", error.what());
        return {};
    }
}

}  // namespace

const char* NameOf(MusicTrackId track) {
    // Indexed by the enum's value, so the order must match MusicTrackId. The names are also the
    // JSON keys of the ticks, and ticks stored under an old name would not be found after a
    // renaming.
    return std::array{"None", "Dreams", "Serenity", "Accordion"}.at(static_cast<std::size_t>(track));
}

const char* NameOf(MusicPlayerState state) {
    return state == Play ? "Play" : "Pause";
}

MusicPlayer::MusicPlayer(bool isRunning) {
    Log("MusicPlayer()");
    // ReadJSON assigns nothing when it fails, so the defaults below start from untouched fields.
    if (Prefs().HasKey(STATE_KEY) && ReadJSON(isRunning)) return;
    for (const MusicTrackId track : TRACKS) ButtonStates[track] = on;
    PlayerState = isRunning ? Play : Pause;
    CurrentTrack = Dreams;
    SaveJSON();
}

MusicPlayer::MusicPlayer(const std::vector<MusicTrackId>& tracks,
                         const std::vector<MusicPanelButtonState>& states) {
    // Too few states make at() throw, and surplus ones are ignored.
    for (std::size_t i = 0; i < tracks.size(); ++i) ButtonStates[tracks[i]] = states.at(i);
}

bool MusicPlayer::ReadJSON(bool isRunning) {
    const JsonNode stored = StoredState();
    const bool playing = stored["PlayerState"].AsBool();
    const auto current = static_cast<MusicTrackId>(stored["CurrentTrack"].AsInt());
    // Ticks are stored as the enum's number, 0 for on and 1 for off, so reordering
    // MusicPanelButtonState would turn stored ticks round.
    const auto isTicked = [&](MusicTrackId track) { return stored[NameOf(track)].AsInt() == 0; };
    // None is only ever stored by a paused player with nothing ticked.
    const bool emptied = current == None && !playing && std::ranges::none_of(TRACKS, isTicked);
    // Checked before anything is assigned. A stored track of 7 is refused, and so is None with
    // playing true, which keeps a playing state from having no track.
    if (!emptied && std::ranges::count(TRACKS, current) == 0) return false;

    for (const MusicTrackId track : TRACKS) ButtonStates[track] = isTicked(track) ? on : off;
    PlayerState = playing ? Play : Pause;
    CurrentTrack = current;
    FollowMusicSwitch(isRunning);
    return true;
}

void MusicPlayer::FollowMusicSwitch(bool isRunning) {
    const bool wasSwitch = Prefs().GetInt(QLConstants::MUSIC_SWITCH) == 1;
    Log("wasSwitch {}", TrueOrFalse(wasSwitch));
    // Cleared whether or not it was set, so one switch affects one construction. Without a switch
    // the stored play state stands, whatever isRunning says.
    Prefs().SetInt(QLConstants::MUSIC_SWITCH, 0);
    if (!wasSwitch) return;
    if (!isRunning) {
        PlayerState = Pause;
    } else if (!GetCheckedTracks().empty() && EnsureTrack()) {
        PlayerState = Play;
    }
    // The switch has been used up, so the next puzzle would otherwise go back to the state before it.
    SaveJSON();
}

void MusicPlayer::SaveJSON() const {
    JsonNode state =
        JsonNode::Object({{"PlayerState", IsPlaying()}, {"CurrentTrack", static_cast<int>(CurrentTrack)}});
    for (const auto& [track, tick] : ButtonStates) state.Set(NameOf(track), static_cast<int>(tick));
    const std::string text = state.ToString();
    Log("{}", text);
    Prefs().SetString(STATE_KEY, text);
}

void MusicPlayer::ChangePlayerState(bool /*isRunning*/) {
    StoredState();
}

// The map is sorted by track, so the result is in track order however the ticks were made. Process
// and NextOrPreviousButtonClick rely on that.
std::vector<MusicTrackId> MusicPlayer::GetCheckedTracks() const {
    std::vector<MusicTrackId> ticked;
    for (const auto& [track, tick] : ButtonStates) {
        if (tick == on) ticked.push_back(track);
    }
    return ticked;
}

bool MusicPlayer::EnsureTrack() {
    const std::vector<MusicTrackId> ticked = GetCheckedTracks();
    if (CurrentTrack == None && !ticked.empty()) CurrentTrack = ticked.front();
    return CurrentTrack != None;
}

void MusicPlayer::Process() {
    const std::vector<MusicTrackId> ticked = GetCheckedTracks();
    if (ticked.empty()) {
        CurrentTrack = None;
        PlayerState = Pause;
        // The track that is ticked next then starts from its beginning instead of resuming the
        // paused sound.
        Reset = true;
    } else if (std::ranges::count(ticked, CurrentTrack) == 0) {
        // Unticking Serenity (2) with 1 and 3 left gives 3, as 1 < 2 picks the second. Unticking
        // Dreams (1) with 2 and 3 left gives 2. From None (0) no track is smaller, so the first is
        // taken.
        CurrentTrack = ticked.size() > 1 && ticked[0] < CurrentTrack ? ticked[1] : ticked[0];
        // Needed only while paused. During play the panel sees the new track at once and starts
        // it.
        if (!IsPlaying()) Reset = true;
    }
    SaveJSON();
}

void MusicPlayer::PlayPauseButtonClick() {
    // EnsureTrack is asked only when starting. If it finds no track, the player stays paused.
    PlayerState = !IsPlaying() && EnsureTrack() ? Play : Pause;
    Log("{} {}", NameOf(CurrentTrack), NameOf(PlayerState));
    SaveJSON();
}

void MusicPlayer::NextOrPreviousButtonClick(bool next) {
    Log("NextOrPreviousButtonClick {}", TrueOrFalse(next));
    const std::vector<MusicTrackId> ticked = GetCheckedTracks();
    if (ticked.empty()) return;
    const auto current = std::ranges::find(ticked, CurrentTrack);
    if (current == ticked.end()) {
        CurrentTrack = ticked.front();
    } else {
        const auto position = static_cast<std::size_t>(current - ticked.begin());
        // Adding size - 1 steps back without going below zero in unsigned arithmetic: from
        // position 0 of 3, (0 + 2) % 3 is 2, the last. With one ticked track both directions stay
        // on it.
        CurrentTrack = ticked[(position + (next ? 1 : ticked.size() - 1)) % ticked.size()];
    }
    if (!IsPlaying()) Reset = true;
    Log("NextPrevTrack {}", NameOf(CurrentTrack));
    SaveJSON();
}

}  // namespace quillory
