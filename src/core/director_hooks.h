/// What the director's own duties ask of the managers above the core, which it names nowhere: the
/// heartbeat, the older backend's sign-up, the download bar and the saved game. `app/manager_hooks.h`
/// implements it, and the director's object registers it as it is built.
#pragma once

#include <memory>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/scene/task.h"
#include "engine/statics.h"

namespace quillory {

class DirectorHooks {
public:
    virtual ~DirectorHooks() = default;

    /// A heartbeat to the game's own server.
    virtual void Heartbeat() = 0;
    /// Signs a player up with the older backend, unless one is signed in, and makes them the director's.
    virtual Task SignUpLegacyUser() = 0;
    /// The download bar, which does not outlive the scene.
    virtual void HideDownloadBar() = 0;
    /// Saves the board in play with `progress`; without one, only the progress file.
    virtual void SaveGameState(const ProgressPtr& progress) = 0;
};

/// Empty until the director's object is built, and again once the game is torn down.
inline Static<std::shared_ptr<DirectorHooks>> registeredDirectorHooks;

/// The registered hooks. Throws when there are none.
DirectorHooks& Hooks();

}  // namespace quillory
