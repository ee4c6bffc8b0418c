/// The puzzle's music: the controller that drives an audio source from the MusicPlayer, and its track rows.
/// The controller's object stays active while the panel is hidden, so the music plays on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/music_player.h"
#include "core/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillory {

class MusicPanelController;

class MusicPanelButton : public Component {
public:
    MusicTrackId Id = MusicTrackId::None;
    MusicPanelButtonState State = MusicPanelButtonState::on;
    Ref<Text> Caption;
    Ref<Graphic> CheckBoxBackground, CheckBoxCheck;
    Ref<MusicPanelController> musicPanelController;

    void Start() override { UpdateVisualState(); }
    void Switch();
    void UpdateVisualState();
};

class MusicPanelController : public Component {
public:
    Color SelectedOptionColor, UnSelectedOptionColor, CurrentOptionColor;
    /// In the order of the tracks.
    std::vector<std::string> AudioClips;
    std::vector<Ref<MusicPanelButton>> Buttons;
    Ref<Image> PlayButton;
    TexturePtr PlayImage, PauseImage;
    /// The source on this object, and the model; both from Awake on.
    Ref<AudioSource> MusicSource;
    std::unique_ptr<MusicPlayer> Player;

    void Awake() override;
    void Start() override;
    void Update() override;

    void MusicPanelButtonClick(const MusicPanelButton& button);
    void PlayPauseButtonClick();
    void NextOrPreviousButtonClick(bool next);
    /// The skip buttons' taps: a click, then NextOrPreviousButtonClick, which the end of a track calls too.
    void OnSkipTapped(bool next);
    /// Undoes the fade that a win begins.
    void RestoreVolume();

private:
    /// Changes the model, then brings the sound and the looks into line with it.
    void Apply(const std::function<void()>& change);
    void ProcessMusicState();
    void StartPlaying();
    void KeepPlaying();
    void PlayCurrentTrack();
    Task WaitForEndOfTrack();
    void UpdatePlayButton();
    void UpdateButtons();

    MusicPlayerState prevPlayerState = MusicPlayerState::Pause, newPlayerState = MusicPlayerState::Pause;
    MusicTrackId prevTrack = MusicTrackId::None, newTrack = MusicTrackId::None;
    bool isPaused = false;
    /// Seconds of the clip that have played, and that it has.
    float clipTimeInterval = 0, clipLength = 0;
};

}  // namespace quillory
