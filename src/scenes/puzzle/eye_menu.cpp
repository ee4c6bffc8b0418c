/*
 * Builds the row of three tools that the eye button opens, the button that closes it again, and
 * the preview window that the row's first toggle controls. The tools report to the PowerUpManager
 * or the menu, and then to the menu again to close the row. The row, its exit button and the
 * window are made hidden and left in the menu controller.
 */
#include "puzzle/game_play_manager.h"
#include "puzzle/power_up_manager.h"
#include "puzzle_screens/preview_controller.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using theme::STEP;

constexpr Vec2 TILE_SIZE{224, 160};
constexpr float TILE_PITCH = TILE_SIZE.x + STEP;
// Three tiles with a step before, between and after them: 3 * (224 + STEP) + STEP is 672 and four
// steps. TileSpot places its tiles by the same sums, for an index from 0 to 2.
constexpr Vec2 ROW_SIZE{3 * TILE_PITCH + STEP, TILE_SIZE.y + 2 * STEP};

constexpr float PREVIEW_WIDTH = 720;
/// In the picture's own proportions, so that the frame crops nothing.
constexpr Insets PREVIEW_BORDER{16, 14, 16, 14};
constexpr float PREVIEW_CORNER = 12;
constexpr float PREVIEW_CROSS = 64;

Spot TileSpot(int index) {
    return At(anchor::LEFT, {STEP + TILE_PITCH * static_cast<float>(index), 0}, TILE_SIZE);
}

// Both faces are built at once, and ShowByState shows the one that fits the toggle's state. The
// caption is not moved along like the name, because both faces need it.
Toggle& TileToggle(Object& row, std::string name, int index, Icon icon, const std::string& caption) {
    auto& toggle = Group(row, std::move(name), TileSpot(index)).Add<Toggle>();
    Object& look = Dress(toggle);
    Object& off = TileFace(look, "Off", tone::ON_PAPER, icon, caption);
    ShowByState(toggle, TileFace(look, "On", tone::MAIN, icon, caption), off);
    return toggle;
}

/// Each of the three does its work, then closes the menu.
void AddTools(Object& row, Menu& menu, PowerUpManager& tools) {
    menu.previewWindowToggle = TileToggle(row, "Toggle - Preview", 0, Icon::Picture, "PREVIEW");
    // The cross on the preview window only turns this toggle off, so hiding the window from there
    // depends on this subscription too.
    menu.previewWindowToggle->onValueChanged.Subscribe(menu, &Menu::TogglePreviewWindow);
    menu.previewWindowToggle->onValueChanged.Subscribe(menu, &Menu::ExitEyeMenuAfterDelay);

    Toggle& edges = TileToggle(row, "Toggle - Edges", 1, Icon::Edges, "EDGES");
    edges.onValueChanged.Subscribe(tools, &PowerUpManager::ShowOnlyBorderTiles);
    edges.onValueChanged.Subscribe(menu, &Menu::ExitEyeMenuAfterDelay);

    // The row still takes touches while it closes.
    const auto collectOnce = [&tools] {
        // A second tap during the collecting animation does not start another collection, though
        // it still reaches the menu's handler.
        if (tools.PowerUpAnimationCompleted()) tools.CollectNonConnectedTiles();
    };
    TileButton(row, "Button - Collect", TileSpot(2), Icon::Collect, "COLLECT")
        .OnTap(tools, collectOnce)
        .OnTap(menu, &Menu::ExitEyeMenuAfterDelay);
}

}  // namespace

void AddEyeMenu(const PuzzleStage& stage, Menu& menu) {
    Object& row =
        Panel(stage.canvas, "Eye Menu", At(anchor::BOTTOM_RIGHT, {-TRAY_WIDTH - STEP, 20}, ROW_SIZE));
    AddTools(row, menu, stage.game.PowerUpManager());
    row.SetActive(false);
    menu.eyeMenuButtons = row;

    // Takes the same spot as the eye button and is added later, so it covers that button while it
    // is shown.
    menu.buttonEyeMenuExit = EyeButton(stage.canvas, "Button - Eye Menu Exit", Icon::Close, tone::PAPER)
                                 .OnTap(menu, &Menu::OnEyeMenuExitTapped)
                                 .Owner();
    menu.buttonEyeMenuExit->SetActive(false);
}

void AddPreview(const PuzzleStage& stage, Menu& menu) {
    const Vec2 size = PREVIEW_WIDTH * Vec2{1, PreviewController::HEIGHT_PER_WIDTH};
    Object& window = Panel(stage.canvas, "Preview Window", At(anchor::BOTTOM_LEFT, {0, 0}, size),
                           theme::PAPER, PREVIEW_CORNER);
    window.SetActive(false);
    window.SetPivot(anchor::CENTRE);
    window.tag = PreviewController::FRAME_TAG;
    window.Add<BoxCollider>();

    auto& preview = window.Add<PreviewController>();
    preview.previewFrame = window;
    // Widens the area to what the tray leaves free, but never below the controller's own default.
    // With a world 2600 wide and a tray of 200, the width becomes 2400 unless the default is
    // larger.
    preview.area.x = std::max(preview.area.x, WorldSize().x - TRAY_WIDTH);
    preview.referenceImage = Picture(window, "Picture", Whole(PREVIEW_BORDER));
    // The game's reference image has to be set by now; the play area, which is built before the
    // overlay, does so.
    preview.orignalImage = stage.game.referenceImage;
    // Goes through the toggle so that its face and the window stay in agreement. The toggle is
    // looked up at the tap, since the overlay builds this window before the row that holds it.
    IconButton(window, "Button - Close Preview", At(anchor::TOP_RIGHT, {0, 0}, Vec2(theme::FINGER)),
               Icon::Close, tone::PAPER, PREVIEW_CROSS)
        .OnTap(menu, [&menu] { menu.previewWindowToggle->SetOn(false); });
    menu.previewWindow = window;
}

}  // namespace quillory::overlay
