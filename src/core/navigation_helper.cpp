/*
 * Answers which screen is showing, mostly by looking for an object at that screen's path under its
 * canvas; no state is kept between calls. Game play is told by the name of the active scene
 * instead. The answers depend on the path constants matching the names of the objects in the
 * scene, so a renamed object makes its check false.
 */
#include "core/navigation_helper.h"

#include "core/constants.h"
#include "core/screen_names.h"
#include "core/true_or_false.h"

namespace quillory {

namespace {

// The name passed in is used only for the log.
bool Probe(const char* probe, const std::string& path) {
    const bool showing = FindObject(path) != nullptr;
    Log("{} {}", probe, TrueOrFalse(showing));
    return showing;
}

}  // namespace

bool NavigationHelper::IsHomeScreen() const {
    return Probe("IsHomeScreen", screen::Path(COLLECTION_CANVAS, screen::HOME_SCREEN));
}

bool NavigationHelper::IsGamePlay() const {
    // The puzzle scene is added on top of its transition scene, which stays the active one.
    const bool playing = ActiveSceneName() == QLConstants::EMPTY_SCENE;
    Log("IsGamePlay {} Current scene {}", TrueOrFalse(playing), ActiveSceneName());
    return playing;
}

bool NavigationHelper::IsCollection() const {
    return Probe("IsCollection", screen::Path(SHOP_CANVAS, screen::SHOP_SUBCATEGORY));
}

bool NavigationHelper::IsMyCollection() const {
    return Probe("IsMyCollection", screen::Path(COLLECTION_CANVAS, screen::MY_COLLECTION));
}

bool NavigationHelper::IsMainShop() const {
    return Probe("IsMainShop", screen::Path(SHOP_CANVAS, screen::MAIN_SHOP));
}

bool NavigationHelper::IsProfilePanel() const {
    // Looks one level below the profile screen, for its container, so finding the screen's own
    // object is not enough.
    return FindObject(screen::Path(POPUP_CANVAS, screen::PROFILE) + "/" + screen::PROFILE_CONTAINER) !=
           nullptr;
}

bool NavigationHelper::IsGamePause() const {
    return FindObject(screen::Path(screen::STATIC_CANVAS, screen::GAME_MENU_BUTTON)) != nullptr;
}

}  // namespace quillory
