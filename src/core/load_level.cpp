#include "core/load_level.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "engine/render/texture.h"

namespace quillory {

namespace {

constexpr double SECOND_RELEASE_SECONDS = 1;

std::string FullSceneName(const std::string& name) {
    if (name == LoadLevel::MENU_LEVEL) return QLConstants::MENU_SCENE;
    if (name == LoadLevel::PUZZLE_LEVEL) return QLConstants::PUZZLE_SCENE;
    return name;
}

}  // namespace

void LoadLevel::Start() {
    Log("~~~Load level{}", levelName);
    Director().GamePlayManager = nullptr;
    ReleaseResources();
    LoadScene(FullSceneName(levelName), LoadMode::Additive);
    Invoke(&LoadLevel::ReleaseResources, SECOND_RELEASE_SECONDS);
}

void LoadLevel::ReleaseResources() {
    UnloadUnusedAssets();
}

}  // namespace quillory
