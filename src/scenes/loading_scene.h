/// The first scene: the wordmark while the game starts up, and the objects that survive every later scene.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

inline constexpr const char* LOADING_SCENE = "LoadingScene";

void BuildLoadingScene(Object& root);

}  // namespace quillory
