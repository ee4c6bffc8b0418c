/*
 * Builds the two scenes shown between the menus and a puzzle, alike but for the level they name.
 * Each holds a tagged LoadLevel that carries the name, and a camera with a plain ink backdrop.
 */
#include "scenes/transition_scenes.h"

#include "core/load_level.h"
#include "scenes/kit/kit.h"

namespace quillory {

namespace {

/// Behind every camera of the scene that is added.
constexpr int BACKDROP_DEPTH = -100;

void BuildTransition(Object& root, const char* levelName) {
    Object& loader = root.AddChild("LoadLevel");
    loader.tag = LoadLevel::TAG;
    loader.Add<LoadLevel>().levelName = levelName;

    // The canvas is tied to this camera, so the backdrop is drawn at its depth of -100, beneath
    // cameras of greater depth.
    auto& camera = root.AddChild("Transition Camera").Add<Camera>(BACKDROP_DEPTH);
    kit::Fill(kit::Screen(root, "Canvas - Transition", 0, camera), "Backdrop", kit::Whole(), theme::INK);
}

}  // namespace

void BuildWayIntoPuzzle(Object& root) {
    BuildTransition(root, LoadLevel::PUZZLE_LEVEL);
}

void BuildWayBackToMenus(Object& root) {
    BuildTransition(root, LoadLevel::MENU_LEVEL);
}

}  // namespace quillory
