/*
 * Frees a lifeline with its last holder, so that a Ref can outlive its target and read as empty.
 */
#include "engine/ref.h"

#include <stdexcept>

namespace engine {

void Lifeline::Release() {
    if (--holders == 0) delete this;
}

Referable::~Referable() {
    CutLifeline();
    lifeline->Release();
}

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that was never set, or whose target is destroyed");
}

}  // namespace engine
