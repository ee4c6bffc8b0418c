#include "core/navigation_helper.h"

#include "core/constants.h"
#include "core/true_or_false.h"

namespace quillory {

namespace {

bool Probe(const char* probe, const char* path) {
    const bool showing = FindObject(path) != nullptr;
    Log("{} {}", probe, TrueOrFalse(showing));
    return showing;
}

}  // namespace

bool NavigationHelper::IsHomeScreen() const {
    return Probe("IsHomeScreen", "/Canvas - Collection/Home Screen");
}

bool NavigationHelper::IsGamePlay() const {
    // The puzzle scene is added on top of its transition scene, which stays the active one.
    const bool playing = ActiveSceneName() == QLConstants::EMPTY_SCENE;
    Log("IsGamePlay {} Current scene {}", TrueOrFalse(playing), ActiveSceneName());
    return playing;
}

bool NavigationHelper::IsCollection() const {
    return Probe("IsCollection", "/Canvas - Shop/Panel - Shop Subcategory");
}

bool NavigationHelper::IsMyCollection() const {
    return Probe("IsMyCollection", "/Canvas - Collection/Panel - MyCollection");
}

bool NavigationHelper::IsMainShop() const {
    return Probe("IsMainShop", "/Canvas - Shop/Panel - MainShop");
}

bool NavigationHelper::IsProfilePanel() const {
    return FindObject("/Canvas - Popup/Panel - Profile/Container") != nullptr;
}

bool NavigationHelper::IsGamePause() const {
    return FindObject("/Static Canvas/Button - Game Menu") != nullptr;
}

}  // namespace quillory
