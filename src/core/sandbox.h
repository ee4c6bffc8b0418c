/// Small things for trying ideas out in a scene. No scene of the game holds them.
#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "engine/color.h"
#include "engine/engine.h"

namespace quillory {

/// A button that is only there while testing, and shows the end of a game.
class FbTestButton : public Component {
public:
    bool isTesting = true;
    Ref<Object> GameEndingMenu;

    void Start() override { Owner().SetActive(isTesting); }
    void ShowGameEnding() { GameEndingMenu->SetActive(true); }
};

/// Keeps the top of its object pointed at a target.
class QLTestScript : public Component {
public:
    Ref<Object> origPos;

    void Update() override;
};

struct TestClass {
    std::string text;
    Ref<Object> object;
    std::string id;
    Vec2 position{0};
    Color color = WHITE;
    std::array<int, 3> numbers{};
};

class TestCompression : public Component {};

/// Marks a method that an editor should offer as a button. It does nothing at run time.
struct ExposeMethodInEditorAttribute {};

}  // namespace quillory
