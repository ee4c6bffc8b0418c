/// Small conveniences on scene objects and stored text.
#pragma once

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory::QLExtensions {

template <class T>
T& AddMissingComponent(Object& object) {
    T* present = object.Get<T>();
    return present ? *present : object.Add<T>();
}

/// Does nothing for an object that is gone or was never set.
void SetActiveSafe(const Ref<Object>& object, bool active);

bool IsNullOrEmptyJSON(const JsonNode* node);

}  // namespace quillory::QLExtensions
