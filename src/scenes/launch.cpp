#include "scenes/launch.h"

#include "engine/scene/scenes.h"
#include "scenes/loading_scene.h"

namespace quillory {

void Launch() {
    DefineScene(LOADING_SCENE, BuildLoadingScene);
    LoadScene(LOADING_SCENE);
}

}  // namespace quillory
