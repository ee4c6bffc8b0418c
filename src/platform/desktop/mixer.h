/// Mixes any number of sounds, each decoded only as it is heard, so that starting a long one costs no more
/// than starting a short one. The game's thread gives the orders and the sound card's thread calls Mix.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/audio.h"

namespace platform {

class Mixer {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    Mixer();
    ~Mixer();

    /// The Ogg Vorbis bytes must outlive the mixer.
    Audio::Voice Play(std::string_view bytes, float volume, bool loop);
    void SetVolume(Audio::Voice voice, float volume);
    void SetPaused(Audio::Voice voice, bool paused);
    void Stop(Audio::Voice voice);

    /// Writes what comes next, channels interleaved.
    void Mix(std::span<float> samples);

private:
    struct Orders {
        std::string_view bytes;
        float volume;
        bool loop;
        bool paused = false;
    };
    class Playback;

    /// Held only briefly, never while decoding.
    std::mutex ordersLock;
    std::map<Audio::Voice, Orders> orders;
    Audio::Voice lastVoice = 0;

    /// Only Mix touches these.
    std::map<Audio::Voice, std::unique_ptr<Playback>> playbacks;
};

}  // namespace platform
