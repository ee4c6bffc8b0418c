/*
 * Checks for a collider at the start and sends a component's messages by name.
 */
#include "widgets/touch_component.h"

namespace quillory {

void TouchComponentBase::Start() {
    if (Owner().parts.collider) return;
    LogError("{} must have a valid collider.", Owner().Name());
    SetEnabled(false);
}

bool TouchComponentBase::Send(const Message& msg) {
    // False means that the message is switched off, and nothing is sent.
    if (!msg.enabled) return false;
    (msg.target ? *msg.target : Owner()).SendMessage(msg.methodName, this);
    return true;
}

}  // namespace quillory
