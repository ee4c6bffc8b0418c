/// Plays one sound. Sources overlap freely, and each falls silent when its object is deactivated.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    /// A built-in resource, like "sounds/click.ogg".
    std::string clip;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float level);

    /// From the beginning.
    void Play();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();

    bool IsPlaying() const;
    /// Seconds into the clip; 0 when stopped, or played to its end.
    float Position() const;
    float Length() const;

    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool appPaused) override;

private:
    void SetPaused(bool pause);
    double SecondsPlayed() const;

    /// The device's name for the sound, from Play until Stop.
    std::optional<int> voice;
    float volume = 1;
    float playingLength = 0;
    double playedBefore = 0, resumedAt = 0;
    bool paused = false;
};

}  // namespace engine
