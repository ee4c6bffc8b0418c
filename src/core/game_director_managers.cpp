#include "core/game_director.h"
#include "core/sound_fx_manager.h"

namespace quillory {

Ref<SoundFxManager> GameDirector::soundManager() {
    return LookUp(managers.sound);
}

}  // namespace quillory
