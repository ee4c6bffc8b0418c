/*
 * Starts each sound on a fresh object and sets its volume once, to the product of the player's
 * setting and the entry's own. Effects remove themselves, while music loops and can replace the
 * music before it. With its setting switched off, a request makes no object at all.
 */
#include "core/sound_fx_manager.h"

#include <array>

#include "core/extensions.h"
#include "core/game_director.h"
#include "engine/audio/audio_source.h"

namespace quillory {

namespace {

AudioSource& PlayOnNewObject(const char* name, const std::string& clip, float volume, bool loop) {
    auto& source = CreateObject(name).Add<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.SetVolume(volume);
    source.Play();
    return source;
}

}  // namespace

SoundFxManager& Sounds() {
    return *Director().soundManager();
}

void SoundFxManager::PlaySound(const SoundEntry& entry) {
    const GameSettings& settings = Director().gameSettings;
    if (!settings.sfxEnabled) return;
    auto& source = PlayOnNewObject("SoundObject", entry.clip, settings.sfxVolume * entry.clipVolume, false);
    source.Owner().DestroyAfter(source.Length());
}

void SoundFxManager::PlayMusic(const SoundEntry& entry, bool delPrevious) {
    const GameSettings& settings = Director().gameSettings;
    if (!settings.musicEnabled) return;
    // The old music has to be found before the new object takes the same name, or the search could
    // return the new one.
    if (Object* previous = delPrevious ? FindObject(std::string("/") + MUSIC_OBJECT) : nullptr)
        previous->Destroy();
    musicObject =
        PlayOnNewObject(MUSIC_OBJECT, entry.clip, settings.musicVolume * entry.clipVolume, true).Owner();
}

void SoundFxManager::PlayMusicInGame(const SoundEntry& entry) {
    // The entry's volume of 0 makes the product 0 whatever the setting.
    PlayMusic({entry.clip, 0}, false);
}

void SoundFxManager::PlayMusicTest() {
    const std::array tunes{&menu_music_loop, &inGame_music_loop, &m3, &m6};
    // The first call plays menu_music_loop, the fourth m6 and the fifth menu_music_loop again. The
    // count moves on even while music is disabled.
    PlayMusic(*tunes[currentTestMusic++ % tunes.size()], true);
}

void QLButtonSound::Start() {
    QLExtensions::AddMissingComponent<AudioSource>(Owner());
}

}  // namespace quillory
