/// What the board asks of the developer's tools, which sit above it. The tools implement this and enter
/// themselves when they are created.
#pragma once

#include "core/prelude.h"
#include "engine/ref.h"
#include "engine/statics.h"

namespace quillory {

class DevToolHooks {
public:
    virtual ~DevToolHooks() = default;

    /// Whether the tray of a newly cut puzzle is shuffled.
    static inline Static<bool> shuffle{true};

    /// Starts the pull-back of the groups that stick out of the picture area.
    virtual void TestReturnFeature() = 0;
    virtual void StopReturning() = 0;
};

/// Empty until the tools are created, and once they are gone.
inline Static<Ref<DevToolHooks>> registeredDevTools;

}  // namespace quillory
