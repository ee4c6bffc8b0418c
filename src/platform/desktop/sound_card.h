/// The desktop's sound. With no card, everything is accepted and nothing is heard.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/desktop/mixer.h"

namespace platform {

class SoundCard final : public Audio {
public:
    SoundCard();
    ~SoundCard() override;

    float Length(const std::string& sound) override;
    Voice Play(const std::string& sound, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override { mixer.SetVolume(voice, volume); }
    void SetPaused(Voice voice, bool paused) override { mixer.SetPaused(voice, paused); }
    void Stop(Voice voice) override { mixer.Stop(voice); }

    /// Holds every sound where it is, as a tablet does for an app in the background.
    void Suspend(bool suspended);

private:
    std::map<std::string, float> lengths;
    /// Every sound played so far, still compressed.
    std::map<std::string, std::string> files;
    Mixer mixer;
    /// 0 when there is no card.
    std::uint32_t card = 0;
};

}  // namespace platform
