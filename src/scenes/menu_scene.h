/// The menu scene: three canvases, and the screens on them that lead to one another.
#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace quillory {

class HomeScreenViewController;
class ProfileButtonHandler;
class QLMainMenuHudController;
class QLMyCollectionMenu;
class ShopImagesController;
class ShopViewController;

/// Every screen has a bar this high along its top. The profile button lies over the bar's right end, so a
/// screen keeps that much of it free.
inline constexpr float MENU_BAR_HEIGHT = 160;
inline constexpr float PROFILE_BUTTON_ROOM = 400;

/// What the screens' builders share. Each Build function enters its controller here; the Link functions run
/// when all have, and fill the fields that point from one screen to another.
struct MenuScene {
    /// Draws the collection's canvas and the store's. Above depth 10 it also covers the popup canvas.
    Camera& camera;
    Object& collectionCanvas;
    Object& shopCanvas;
    Object& popupCanvas;

    Ref<QLMainMenuHudController> hub{};
    Ref<ProfileButtonHandler> profileButton{};
    Ref<QLMyCollectionMenu> collection{};
    Ref<ShopViewController> store{};
    Ref<ShopImagesController> packDetail{};
    Ref<HomeScreenViewController> home{};
};

void BuildMenuScene(Object& root);
/// The templates that the menus make objects from.
void DefineMenuTemplates();

}  // namespace quillory
