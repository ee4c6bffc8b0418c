#include "core/game_director.h"
#include "core/sound_fx_manager.h"

namespace quillory {

Ref<SoundFxManager> GameDirector::soundManager() {
    if (!managers.sound) managers.sound = Owner().Get<SoundFxManager>();
    return managers.sound;
}

}  // namespace quillory
