/// Starts the analytics services at launch, and tells them when the game is in use.
#pragma once

#include "core/scene_survivor.h"

namespace quillory {

class AnalyticsServiceStarter : public SceneSurvivor<AnalyticsServiceStarter> {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnCreated() override;
    Task CheckDependencies();
};

}  // namespace quillory
