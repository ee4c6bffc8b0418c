#include "scenes/puzzle/overlay.h"

#include "puzzle_screens/backgrounds.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory {

using namespace kit;
using namespace overlay;

namespace {

using theme::STEP;

constexpr Insets TRAY_BUTTON_INSETS{20, 20, 20, 20};
constexpr float TRAY_BUTTON_ICON = 72;
constexpr float TILE_ICON = 64;
constexpr float TILE_CAPTION_HEIGHT = 40;

}  // namespace

Spot overlay::PlayArea() {
    return Whole({.right = TRAY_WIDTH});
}

Button& overlay::TrayButton(Object& canvas, std::string name, Vec2 corner, Icon icon, Tone tone) {
    auto& button =
        Group(canvas, std::move(name), At(corner, {0, 0}, {TRAY_WIDTH, TRAY_END_ROOM})).Add<Button>();
    Object& face = Rounded(Dress(button), "Face", Whole(TRAY_BUTTON_INSETS), tone.face).Owner();
    Glyph(face, "Icon", Whole(), icon, TRAY_BUTTON_ICON, tone.content);
    return button;
}

Object& overlay::TileFace(Object& parent, std::string name, Tone tone, Icon icon, std::string caption) {
    Object& face = Rounded(parent, std::move(name), Whole(), tone.face).Owner();
    Glyph(face, "Icon", Centred(Vec2(TILE_ICON), {0, TILE_CAPTION_HEIGHT / 2}), icon, TILE_ICON,
          tone.content);
    Label(face, "Label", Centred({face.Size().x - STEP, TILE_CAPTION_HEIGHT}, {0, -TILE_ICON / 2 - 4}),
          std::move(caption), theme::BADGE, tone.content);
    return face;
}

Button& overlay::TileButton(Object& parent, std::string name, const Spot& spot, Icon icon,
                            std::string caption) {
    auto& button = Group(parent, std::move(name), spot).Add<Button>();
    TileFace(Dress(button), "Face", tone::ON_PAPER, icon, std::move(caption));
    return button;
}

void DefineOverlayTemplates() {
    DefineTemplate(QLBackgroundScrollViewController::CELL_TEMPLATE, BuildBackgroundCell);
}

void BuildPuzzleOverlay(const PuzzleStage& stage) {
    Object& canvas = stage.canvas;
    auto& menu = canvas.Add<Menu>();
    stage.background.Add<QLSetGameBackground>().texture = stage.background.Require<Image>();

    // Back to front. The menu button stays over the winner panel, so that a won puzzle can be restarted.
    AddPinchHint(stage);
    AddTopBar(canvas, menu);
    AddPreview(stage, menu);
    menu.buttonEyeMenu =
        TrayButton(canvas, "Button - Eye Menu", anchor::BOTTOM_RIGHT, Icon::Eye, tone::ON_INK)
            .OnTap(menu, &Menu::ShowEyeMenu)
            .Owner();
    AddWinnerPanel(stage);
    menu.buttonGameMenu =
        TrayButton(canvas, "Button - Game Menu", anchor::TOP_RIGHT, Icon::Menu, tone::ON_INK)
            .OnTap(menu, &Menu::ShowMenu)
            .Owner();
    AddBlackout(canvas, menu);
    AddEyeMenu(stage, menu);
    AddPauseMenu(canvas, menu);
    AddMusicPanel(canvas, menu);
    AddBackgroundPanel(stage, menu);
    AddPushBackDialog(canvas, menu);
}

}  // namespace quillory
