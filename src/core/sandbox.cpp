/*
 * Turns an object towards its target at each update.
 */
#include "core/sandbox.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace quillory {

void QLTestScript::Update() {
    if (!origPos) return;
    const Vec2 offset = origPos->WorldPosition() - Owner().WorldPosition();
    // The angle is measured from the x axis, so a target straight above gives 90 degrees and a
    // rotation of 0.
    Owner().SetRotation(glm::degrees(std::atan2(offset.y, offset.x)) - 90);
}

}  // namespace quillory
