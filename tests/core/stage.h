/// A fixture with the game's services and popup running, and an empty screen in place of its scenes.
#pragma once

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/popup_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/message_popup.h"
#include "scenes/services.h"
#include "scenes/transition_scenes.h"
#include "support/player.h"

namespace quillory {

class Stage : public testing::Test {
protected:
    static constexpr const char* FIRST_SCENE = "Stage";

    // Members are built before this body runs, so the player already exists; the frame lets the
    // first scene finish loading.
    Stage() { player->Frame(); }

    // Looked up at each call and not checked for null, so it may be used only while a scene with a
    // canvas is loaded, not after the switch to the puzzle.
    static Object& Canvas() { return *FindObject("/Canvas"); }
    int Clicks() const { return player.Count("sound", "generalButton"); }

    support::Player player{{.settings = {{"SUPPORT_EMAIL", "help@example.com"}}, .launch = LaunchStage}};

private:
    static void LaunchStage() {
        DefineScene(FIRST_SCENE, [](Object& root) {
            BuildServices(root);
            kit::Screen(root, "Canvas");
        });
        // The transition scenes are the game's own, but the scenes they lead to hold one bare
        // object each, whose path tells a test where it has arrived.
        DefineScene(QLConstants::EMPTY_SCENE, BuildWayIntoPuzzle);
        DefineScene(QLConstants::EMPTY_SCENE_1, BuildWayBackToMenus);
        DefineScene(QLConstants::PUZZLE_SCENE, [](Object& root) { root.AddChild("Puzzle"); });
        DefineScene(QLConstants::MENU_SCENE, [](Object& root) { root.AddChild("Menus"); });
        DefineTemplate(QLPopupController::POPUP_TEMPLATE, BuildMessagePopup);
        LoadScene(FIRST_SCENE);
    }
};

}  // namespace quillory
