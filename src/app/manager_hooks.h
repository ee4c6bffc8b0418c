/// The director's calls into the managers above the core: the network controller, the older backend, the
/// download manager and the saved-game manager.
#pragma once

#include "core/director_hooks.h"

namespace quillory {

class ManagerHooks : public DirectorHooks {
public:
    void Heartbeat() override;
    Task SignUpLegacyUser() override;
    void HideDownloadBar() override;
    void SaveGameState(const ProgressPtr& progress) override;
};

}  // namespace quillory
