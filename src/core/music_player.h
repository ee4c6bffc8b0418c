/// The music panel's model: whether it plays, which track, and which tracks are ticked. Every change is kept
/// in the preferences.
#pragma once

#include <map>
#include <vector>

namespace quillory {

enum class MusicTrackId { None, Dreams, Serenity, Accordion };
enum class MusicPlayerState { Play, Pause };
/// `on` is ticked.
enum class MusicPanelButtonState { on, off };

const char* NameOf(MusicTrackId track);
const char* NameOf(MusicPlayerState state);

class MusicPlayer {
public:
    /// The stored state, or that of a first run. `isRunning` is the settings' music switch.
    explicit MusicPlayer(bool isRunning);
    /// Paused, with the tracks and states paired by position.
    MusicPlayer(const std::vector<MusicTrackId>& tracks, const std::vector<MusicPanelButtonState>& states);

    MusicPlayerState PlayerState = MusicPlayerState::Pause;
    /// Never None while playing.
    MusicTrackId CurrentTrack = MusicTrackId::None;
    std::map<MusicTrackId, MusicPanelButtonState> ButtonStates;
    /// The next start must take the current track from its beginning.
    bool Reset = false;

    bool IsPlaying() const { return PlayerState == MusicPlayerState::Play; }
    std::vector<MusicTrackId> GetCheckedTracks() const;

    /// Settles the current track after a tick box has changed.
    void Process();
    void PlayPauseButtonClick();
    void NextOrPreviousButtonClick(bool next);
    void SaveJSON() const;
    /// Reads the stored state, and changes nothing.
    static void ChangePlayerState(bool isRunning);

private:
    /// False, with nothing taken, when the stored state is unreadable or names no real track.
    bool ReadJSON(bool isRunning);
    void FollowMusicSwitch(bool isRunning);
    /// Takes the first ticked track if there is no current one; answers whether there is one now.
    bool EnsureTrack();
};

}  // namespace quillory
