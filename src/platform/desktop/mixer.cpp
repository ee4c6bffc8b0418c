/*
 * Decodes Vorbis sounds and sums them into blocks of float samples. Play, SetVolume, SetPaused and
 * Stop only edit the orders under a lock; Mix copies these and decodes with the lock released, so
 * callers do not wait for decoding. The playbacks have no lock and belong to Mix, which must not
 * run on two threads at once. A sound that ends has its order removed by Mix, and its playback
 * goes in the next call.
 */
#include "platform/desktop/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/owned.h"
#include "platform/vorbis_reader.h"

namespace platform {

/// One sound on its way through the decoder and into the mixer's rate and channels.
class Mixer::Playback {
public:
    // A sound starts at its full volume, or at 0 when paused. One that cannot be read gets no
    // converter, so AddTo answers false and Mix drops it.
    explicit Playback(const Orders& orders)
        : reader(orders.bytes),
          loop(orders.loop && reader.Seconds() > 0),
          gain(orders.paused ? 0 : orders.volume) {
        if (!reader.IsValid()) return;
        converter.reset(
            SDL_NewAudioStream(AUDIO_S16SYS, reader.Channels(), reader.Rate(), AUDIO_F32SYS, CHANNELS, RATE));
    }

    bool IsSilent() const { return gain == 0; }

    /// Glides to `volume` over the samples, since a jump would click. Answers whether there is more.
    bool AddTo(std::span<float> samples, float volume) {
        if (!converter) return false;
        const int wanted = static_cast<int>(samples.size_bytes());
        while (!drained && SDL_AudioStreamAvailable(converter.get()) < wanted) Decode();
        own.resize(samples.size());
        const int got = std::max(0, SDL_AudioStreamGet(converter.get(), own.data(), wanted));

        // Gliding from 1 to 0 over four samples gives factors of 1, 0.75, 0.5 and 0.25, and the
        // next block begins at 0.
        const float step = (volume - gain) / samples.size();
        for (std::size_t i = 0; i < got / sizeof(float); ++i) samples[i] += own[i] * (gain + step * i);
        gain = volume;
        return got == wanted;
    }

private:
    void Decode() {
        std::array<std::int16_t, 4096> decoded;
        std::size_t count = reader.Read(decoded);
        // Tried once only: if nothing comes even after rewinding, the sound counts as drained,
        // which ends the loop in AddTo.
        if (count == 0 && loop) {
            reader.Rewind();
            count = reader.Read(decoded);
        }
        const int bytes = static_cast<int>(count * sizeof(std::int16_t));
        drained = count == 0 || SDL_AudioStreamPut(converter.get(), decoded.data(), bytes) != 0;
        // The converter may hold back its last samples until flushed.
        if (drained) SDL_AudioStreamFlush(converter.get());
    }

    VorbisReader reader;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converter;
    std::vector<float> own;
    bool loop;
    bool drained = false;
    float gain;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Audio::Voice Mixer::Play(std::string_view bytes, float volume, bool loop) {
    const std::lock_guard lock(ordersLock);
    // Numbers count upwards, so a late call for an ended sound finds no order instead of reaching
    // a newer sound.
    orders.emplace(++lastVoice, Orders{bytes, volume, loop});
    return lastVoice;
}

void Mixer::SetVolume(Audio::Voice voice, float volume) {
    const std::lock_guard lock(ordersLock);
    if (const auto found = orders.find(voice); found != orders.end()) found->second.volume = volume;
}

void Mixer::SetPaused(Audio::Voice voice, bool paused) {
    const std::lock_guard lock(ordersLock);
    if (const auto found = orders.find(voice); found != orders.end()) found->second.paused = paused;
}

void Mixer::Stop(Audio::Voice voice) {
    const std::lock_guard lock(ordersLock);
    orders.erase(voice);
}

void Mixer::Mix(std::span<float> samples) {
    std::unique_lock lock(ordersLock);
    const auto current = orders;
    lock.unlock();

    std::ranges::fill(samples, 0.f);
    for (const auto& [voice, order] : current) {
        auto& playback = playbacks[voice];
        if (!playback) playback = std::make_unique<Playback>(order);
        // A paused sound is skipped only once it has faded to silence, and then keeps its place
        // for resuming.
        if (order.paused && playback->IsSilent()) continue;
        if (!playback->AddTo(samples, order.paused ? 0 : order.volume)) Stop(voice);
    }
    // What was stopped fades out over this one call.
    std::erase_if(playbacks, [&](const auto& entry) {
        if (current.contains(entry.first)) return false;
        if (!entry.second->IsSilent()) entry.second->AddTo(samples, 0);
        return true;
    });
    // Sounds add up beyond the range: two samples of 0.8 make 1.6, which becomes 1.
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace platform
