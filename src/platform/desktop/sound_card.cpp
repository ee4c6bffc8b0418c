#include "platform/desktop/sound_card.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/sound_length.h"

namespace platform {
namespace {

/// 23 ms: soon enough for a click to belong to its touch.
constexpr int BUFFER_FRAMES = 1024;

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

/// ALSA prints a line for every device that it fails to find; SDL passes on the one reason that matters.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SoundCard::SoundCard() {
    const SDL_AudioSpec format{.freq = Mixer::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = Fill,
                               .userdata = &mixer};
    snd_lib_error_set_handler(IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) card = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!card) {
        Log("Playing without sound: {}", SDL_GetError());
        // Its thread would go on looking for a card several times a second.
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Suspend(false);
}

SoundCard::~SoundCard() {
    if (card) SDL_CloseAudioDevice(card);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SoundCard::Length(const std::string& sound) {
    const auto [entry, isNew] = lengths.try_emplace(sound);
    if (isNew) entry->second = SoundLength(sound);
    return entry->second;
}

Audio::Voice SoundCard::Play(const std::string& sound, float volume, bool loop) {
    if (!card || Length(sound) == 0) return 0;
    const auto [entry, isNew] = files.try_emplace(sound);
    if (isNew) entry->second = Device::Current().ReadResource(sound).value_or("");
    return mixer.Play(entry->second, volume, loop);
}

void SoundCard::Suspend(bool suspended) {
    if (card) SDL_PauseAudioDevice(card, suspended);
}

}  // namespace platform
