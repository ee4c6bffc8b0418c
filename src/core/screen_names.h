/// The names of the screens that are looked for by their place in a scene: each is given by the screen's
/// builder and found by the navigation helper or a screen that reaches across.
#pragma once

#include <string>

#include "core/menu_canvases.h"

namespace quillory::screen {

// On the menu scene's canvases.
inline constexpr const char* HOME_SCREEN = "Home Screen";
inline constexpr const char* MY_COLLECTION = "Panel - MyCollection";
inline constexpr const char* MAIN_SHOP = "Panel - MainShop";
/// The pack detail view.
inline constexpr const char* SHOP_SUBCATEGORY = "Panel - Shop Subcategory";
inline constexpr const char* PROFILE = "Panel - Profile";
/// What slides in within the profile panel.
inline constexpr const char* PROFILE_CONTAINER = "Container";

/// The loading scene's canvas, named and tagged so.
inline constexpr const char* LOADING_CANVAS = "Canvas - Loading";

// On the puzzle scene.
inline constexpr const char* STATIC_CANVAS = "Static Canvas";
inline constexpr const char* GAME_MENU_BUTTON = "Button - Game Menu";
/// The winner panel, and the holder on the static canvas that it waits in, hidden.
inline constexpr const char* WINNER_PANEL_HOLDER = "Parent";
inline constexpr const char* WINNER_PANEL = "PuzzleCongratulationScreen";

/// Like "/Canvas - Collection/Home Screen".
inline std::string Path(const char* canvas, const char* screen) {
    return std::string("/") + canvas + "/" + screen;
}

}  // namespace quillory::screen
