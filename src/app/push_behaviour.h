/// Takes the player to the pack that an opened push notification announces, from wherever the game is.
#pragma once

#include <string>

#include "core/scene_survivor.h"
#include "platform/outside.h"
#include "services/push_state.h"

namespace quillory {

class PushBehaviour : public SceneSurvivor<PushBehaviour>, public PushState {
public:
    static void HandleNotificationOpened(const platform::Properties& result);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Task AskToLeavePuzzle();
    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    void Close();
};

}  // namespace quillory
