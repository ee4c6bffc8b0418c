/*
 * Looks the main camera up by tag at every call, keeping no pointer.
 */
#include "engine/render/camera.h"

#include "engine/scene/scenes.h"

namespace engine {

Camera* Camera::Main() {
    const Object* object = FindWithTag("MainCamera");
    return object ? object->Get<Camera>() : nullptr;
}

}  // namespace engine
