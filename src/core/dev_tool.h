/// The developer's tools, which live through every scene. The collect tool's pull-back runs here too.
#pragma once

#include "core/scene_survivor.h"

namespace quillory {

class DevTool : public SceneSurvivor<DevTool> {
public:
    /// Whether the tray of a newly cut puzzle is shuffled.
    static inline Static<bool> shuffle{true};

    /// Starts the pull-back of the groups that stick out of the picture area.
    void TestReturnFeature();
    void StopReturning();

private:
    Task Return();
    void OnTileSnapAnimationCompleted();
};

}  // namespace quillory
