/*
 * Each tap, and each end of a track, becomes a change to the MusicPlayer, which Apply wraps. It
 * notes the state and track from before, runs the change, and lets ProcessMusicState compare old
 * with new to decide whether the audio source starts, resumes, pauses or changes clip. The play
 * button and the rows are then redrawn from the model, which holds the truth for all of them. A
 * task waits for the clip to end and then takes the same path as a skip.
 */
#include "core/music_panel.h"

#include <algorithm>
#include <cmath>

#include "core/game_director.h"
#include "core/sound_fx_manager.h"

namespace quillory {
namespace {

using enum MusicPlayerState;
using enum MusicPanelButtonState;

constexpr float END_CHECK_SECONDS = 0.01f;

}  // namespace

void MusicPanelButton::Switch() {
    PlayClick();
    // The row flips its own State first because MusicPanelButtonClick copies it into the model.
    // UpdateVisualState then reads it back from there.
    State = State == on ? off : on;
    musicPanelController->MusicPanelButtonClick(*this);
    UpdateVisualState();
}

void MusicPanelButton::UpdateVisualState() {
    const MusicPanelController& panel = *musicPanelController;
    State = panel.Player->ButtonStates.at(Id);
    Color color = State == on ? panel.SelectedOptionColor : panel.UnSelectedOptionColor;
    // The current track's colour outranks the ticked and unticked ones.
    if (Id == panel.Player->CurrentTrack) color = panel.CurrentOptionColor;
    CheckBoxCheck->SetColor(color);
    CheckBoxBackground->SetColor(color);
    Caption->SetColor(color);
    CheckBoxCheck->Owner().SetActive(State == on);
}

void MusicPanelController::Awake() {
    Player = std::make_unique<MusicPlayer>(Director().gameSettings.musicEnabled);
    MusicSource = Owner().Require<AudioSource>();
}

void MusicPanelController::Start() {
    // The previous state begins as Pause and None, so a model restored as playing looks like a
    // change from Pause to Play and starts its track here. One restored as paused makes no sound.
    ProcessMusicState();
    UpdatePlayButton();
}

void MusicPanelController::Update() {
    // Only time outside a pause is counted, which is how WaitForEndOfTrack learns that a pause has
    // put off the end.
    if (!isPaused) clipTimeInterval += Time().delta;
}

void MusicPanelController::MusicPanelButtonClick(const MusicPanelButton& button) {
    Log("Button click {}", NameOf(button.Id));
    Apply([&] {
        Player->ButtonStates[button.Id] = button.State;
        Player->Process();
    });
}

void MusicPanelController::PlayPauseButtonClick() {
    PlayClick();
    Apply([&] { Player->PlayPauseButtonClick(); });
    Log("PlayPauseButtonClick {}", NameOf(Player->PlayerState));
}

void MusicPanelController::OnSkipTapped(bool next) {
    PlayClick();
    NextOrPreviousButtonClick(next);
}

void MusicPanelController::NextOrPreviousButtonClick(bool next) {
    Apply([&] { Player->NextOrPreviousButtonClick(next); });
}

void MusicPanelController::RestoreVolume() {
    // The fade has to stop first, or it would go on changing the volume that is set next.
    StopTweens(Owner());
    MusicSource->SetVolume(Director().gameSettings.musicVolume);
}

void MusicPanelController::Apply(const std::function<void()>& change) {
    // Both must be noted before the change runs, as it overwrites them in the model.
    prevPlayerState = Player->PlayerState;
    prevTrack = Player->CurrentTrack;
    change();
    ProcessMusicState();
    UpdatePlayButton();
    UpdateButtons();
}

void MusicPanelController::ProcessMusicState() {
    newPlayerState = Player->PlayerState;
    newTrack = Player->CurrentTrack;
    Log("ProcessMusicState {} {}", NameOf(prevPlayerState), NameOf(newPlayerState));
    if (prevPlayerState == Pause && newPlayerState == Play) {
        StartPlaying();
    } else if (prevPlayerState == Play && newPlayerState == Pause) {
        Log("ProcessMusicState 2");
        MusicSource->Pause();
        isPaused = true;
    } else if (newPlayerState == Play) {
        // Play before and after: a skip, a tick box or the end of a track.
        KeepPlaying();
    }
    if (!MusicSource->clip.empty()) Log("{}", MusicSource->clip);
}

void MusicPanelController::StartPlaying() {
    Log("ProcessMusicState 1 {} {}", NameOf(prevTrack), NameOf(newTrack));
    RestoreVolume();
    // A track changed during a pause is already in prevTrack by the time play is tapped, so
    // comparing tracks can't reveal it. Reset carries that news.
    const bool fromTheBeginning = prevTrack != newTrack || std::exchange(Player->Reset, false);
    if (isPaused && !fromTheBeginning) {
        MusicSource->UnPause();
    } else {
        PlayCurrentTrack();
    }
    isPaused = false;
}

void MusicPanelController::KeepPlaying() {
    Log("ProcessMusicState 3");
    if (prevTrack != newTrack) return PlayCurrentTrack();
    // Rounding to whole seconds lets a position near either end count as the end: 179.6 of 180.4
    // gives 180 and 180, so the track starts over. That is how a lone ticked track repeats. At 63
    // of 180, as when another row is ticked, the sound is left alone.
    const float position = std::round(MusicSource->Position()), length = std::round(MusicSource->Length());
    Log("MusicSource.time {} {}", position, length);
    if (position == 0 || position == length) PlayCurrentTrack();
}

void MusicPanelController::PlayCurrentTrack() {
    // The old wait must go, or it would skip ahead in the middle of the new clip.
    StopTask(&MusicPanelController::WaitForEndOfTrack);
    MusicSource->Stop();
    // None is 0 and has no clip, so Dreams (1) takes clip 0. With None the index is out of range
    // and at() throws.
    MusicSource->clip = AudioClips.at(static_cast<std::size_t>(newTrack) - 1);
    RestoreVolume();
    MusicSource->Play();
    StartTask(&MusicPanelController::WaitForEndOfTrack);
}

Task MusicPanelController::WaitForEndOfTrack() {
    clipLength = MusicSource->Length();
    clipTimeInterval = 0;
    // Checked again no sooner than the track could have ended, so that a still board can rest meanwhile.
    do {
        // A 180-second clip paused for 30 seconds has counted 150 when the first wait is over, so
        // the loop waits 30 more. The minimum keeps a wait from being zero or negative.
        co_await Seconds(std::max(END_CHECK_SECONDS, clipLength - clipTimeInterval));
    } while (clipTimeInterval < clipLength);
    // This can reach PlayCurrentTrack, which stops this very task and starts a new one, so nothing
    // may follow it.
    NextOrPreviousButtonClick(true);
}

void MusicPanelController::UpdatePlayButton() {
    PlayButton->SetTexture(Player->IsPlaying() ? PauseImage : PlayImage);
}

void MusicPanelController::UpdateButtons() {
    for (const auto& button : Buttons) button->UpdateVisualState();
}

}  // namespace quillory
