/// The way between the menus and a puzzle. A transition scene replaces the old one, and its loader frees what
/// that left behind before it adds the new one on top.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class LoadLevel : public Component {
public:
    static constexpr const char* TAG = "LoadLevel";
    /// The short names that a transition scene gives its loader, for the menu scene and the puzzle scene.
    static constexpr const char* MENU_LEVEL = "MenuScene";
    static constexpr const char* PUZZLE_LEVEL = "PuzzleScene";

    /// `MENU_LEVEL`, `PUZZLE_LEVEL`, or a scene's full name.
    std::string levelName;

    void Start() override;
    void ReleaseResources();
};

/// Replaces its own scene with the one named "MenuScene".
class SceneChanger : public Component {
public:
    void Start() override { LoadScene("MenuScene"); }
};

}  // namespace quillory
