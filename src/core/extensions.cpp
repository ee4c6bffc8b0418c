/*
 * Spares scene objects needless activation calls and tests stored JSON for content.
 */
#include "core/extensions.h"

#include "core/model/json.h"

namespace quillory::QLExtensions {

void SetActiveSafe(const Ref<Object>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Compares printed forms, so only a missing node or one that prints like an object without members
// counts.
bool IsNullOrEmptyJSON(const JsonNode* node) {
    return !node || node->ToString() == JsonNode::Object({}).ToString();
}

}  // namespace quillory::QLExtensions
