/// The sound card. Sounds are built-in resources, named like "sounds/click.ogg".
#pragma once

#include <string>

namespace platform {

class Audio {
public:
    /// Names one playing sound; it means nothing once that sound has ended.
    using Voice = int;

    virtual ~Audio() = default;

    /// In seconds, also when there is no sound card; 0 with a logged error for a missing sound.
    virtual float Length(const std::string& sound) = 0;

    virtual Voice Play(const std::string& sound, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace platform
