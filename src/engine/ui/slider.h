/// A value from 0 to 1, shown by how far a fill reaches across its parent.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Slider : public Component {
public:
    explicit Slider(Object& fill);

    float Value() const { return value; }
    /// Clamped; anything that is not a number counts as 0.
    void SetValue(float newValue);

private:
    Ref<Object> fill;
    float value = 0;
};

}  // namespace engine
