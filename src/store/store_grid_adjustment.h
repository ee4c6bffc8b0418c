/// Shifts an object sideways by an amount that depends on the screen's shape.
#pragma once

#include <cmath>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLStoreGridAdjustment : public Component {
public:
    int factor1 = 0, factor2 = 0;

    void Awake() override {
        const float tenths = std::fmod(ScreenSize().x / ScreenSize().y * 10, 10.0f);
        Owner().SetLocalX(tenths * static_cast<float>(factor1) + static_cast<float>(factor2));
    }
};

}  // namespace quillory
