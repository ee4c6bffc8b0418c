/*
 * Keeps the resets that statics register as they are constructed, and runs them in that order at
 * teardown.
 */
#include "engine/statics.h"

#include <vector>

namespace engine {
namespace {

// Local to the function, so that the list exists whichever file's statics are constructed first.
auto& Registered() {
    static std::vector<std::pair<void (*)(void*), void*>> resets;
    return resets;
}

}  // namespace

AtTeardown::AtTeardown(void (*reset)(void*), void* context) {
    Registered().emplace_back(reset, context);
}

void ResetStatics() {
    for (const auto& [reset, context] : Registered()) reset(context);
}

}  // namespace engine
