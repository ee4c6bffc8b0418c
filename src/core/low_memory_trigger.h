/// Leaves a line in the log when the device runs short of memory.
#pragma once

#include "core/scene_survivor.h"

namespace quillory {

class LowMemoryTrigger : public SceneSurvivor<LowMemoryTrigger> {
public:
    void Start() override { LowMemory().Subscribe(*this, &LowMemoryTrigger::OnLowMemory); }

private:
    void OnLowMemory() { Log("~~~ Low memory warning"); }
};

}  // namespace quillory
