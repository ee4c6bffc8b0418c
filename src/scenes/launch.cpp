/*
 * Registers builders for the scenes and templates under their names, then loads the loading scene.
 */
#include "scenes/launch.h"

#include "core/constants.h"
#include "core/popup_controller.h"
#include "engine/scene/scenes.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "scenes/loading_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/message_popup.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/setup_popup.h"
#include "scenes/transition_scenes.h"

namespace quillory {

void Launch() {
    DefineScene(LOADING_SCENE, BuildLoadingScene);
    DefineScene(QLConstants::MENU_SCENE, BuildMenuScene);
    DefineScene(QLConstants::EMPTY_SCENE, BuildWayIntoPuzzle);
    DefineScene(QLConstants::EMPTY_SCENE_1, BuildWayBackToMenus);
    DefineTemplate(QLPopupController::POPUP_TEMPLATE, BuildMessagePopup);
    // Tablets and phones get a template each, and the choice between the two is not made here.
    DefineTemplate(QLMainMenuHudController::DIFFICULTY_TEMPLATE, BuildSetUpPopupForTablet);
    DefineTemplate(QLMainMenuHudController::DIFFICULTY_PHONE_TEMPLATE, BuildSetUpPopupForPhone);
    DefineMenuTemplates();
    DefinePuzzleScene();
    // Comes last, so that the names above have their builders before the first scene can ask for
    // one.
    LoadScene(LOADING_SCENE);
}

}  // namespace quillory
