/// Sets the reminder notifications afresh whenever the player leaves the menus for another app.
#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace quillory {

class QLQuitGameScript : public Component {
public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace quillory
