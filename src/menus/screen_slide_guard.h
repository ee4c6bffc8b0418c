/// Keeps fingers off the menu screens while one of them slides. Each slide hides a screen when it ends, so
/// two at once could leave none.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ScreenSlideGuard : public Component {
public:
    std::vector<Ref<Object>> screens;
    /// Lies over the screens and beneath the popups.
    Ref<Object> blocker;

    bool IsSliding() const;
    void LateUpdate() override { blocker->SetActive(IsSliding()); }
};

}  // namespace quillory
