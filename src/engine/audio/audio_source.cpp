/*
 * Plays one clip through the device's audio and works out the position from the real-time clock
 * instead of asking the device. Play opens a voice and notes the start, pausing banks the seconds
 * played so far, and Stop clears both.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/system.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace engine {
namespace {

platform::Audio& Card() {
    return *platform::Device::Current().audio;
}

}  // namespace

void AudioSource::SetVolume(float level) {
    volume = Clamp01(level);
    if (voice) Card().SetVolume(*voice, volume);
}

void AudioSource::Play() {
    // Ends the previous voice first, which would otherwise play on with nothing left to stop it.
    Stop();
    if (clip.empty() || !Running()) return;
    // Kept for this playback, as clip can be changed while the old sound still runs.
    playingLength = Length();
    resumedAt = Time().realNow;
    voice = Card().Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice) Card().Stop(*voice);
    voice.reset();
    playedBefore = 0;
    paused = false;
}

void AudioSource::SetPaused(bool pause) {
    if (!voice || paused == pause) return;
    // Must be read before paused changes, since SecondsPlayed depends on it. Started at 10 and
    // paused at 13, it banks 3; resumed at 20, it gives 4 at 21.
    playedBefore = SecondsPlayed();
    resumedAt = Time().realNow;
    paused = pause;
    Card().SetPaused(*voice, pause);
}

void AudioSource::OnApplicationPause(bool appPaused) {
    // The paused flag stays as it is, so a sound that the game itself paused does not start again
    // when the app resumes.
    if (voice && !paused) Card().SetPaused(*voice, appPaused);
}

double AudioSource::SecondsPlayed() const {
    return paused ? playedBefore : playedBefore + Time().realNow - resumedAt;
}

bool AudioSource::IsPlaying() const {
    return voice && !paused && (loop || SecondsPlayed() < playingLength);
}

float AudioSource::Position() const {
    const auto played = static_cast<float>(SecondsPlayed());
    if (!voice || playingLength <= 0 || (!loop && played >= playingLength)) return 0;
    // A 2-second loop that has played for 5.5 seconds stands at 1.5.
    return std::fmod(played, playingLength);
}

float AudioSource::Length() const {
    return clip.empty() ? 0 : Card().Length(clip);
}

}  // namespace engine
