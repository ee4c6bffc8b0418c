/// Takes the player to the pack that an opened push notification announces, from wherever the game is.
#pragma once

#include <string>

#include "core/scene_survivor.h"
#include "platform/outside.h"

namespace quillory {

class PushBehaviour : public SceneSurvivor<PushBehaviour> {
public:
    /// From the notification opened last.
    static inline Static<std::string> packId{""};
    /// It was opened during play, and the pack opens when the menus are back. Declining the prompt clears it.
    static inline Static<bool> WasPushOnGamePlay{false};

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
