/*
 * Assembles the overlay on its canvas. The menu controller comes first, because most of the parts
 * store their objects in it or send their taps to it; the order of the parts then decides which
 * one covers which. The button and tile shapes that several parts share are here too, as is the
 * registration of the background cell's template.
 */
#include "scenes/puzzle/overlay.h"

#include "core/screen_names.h"
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/backgrounds.h"
#include "puzzle_screens/timer.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory {

using namespace kit;
using namespace overlay;

namespace {

using theme::STEP;

constexpr Insets EYE_BUTTON_INSETS{STEP, 20, STEP, 20};
// The left inset is only half a step, because the top bar's flap is the neighbour on that side.
constexpr Insets MENU_BUTTON_INSETS{STEP / 2, 20, STEP, 20};
constexpr float TRAY_BUTTON_ICON = 72;
constexpr float TILE_ICON = 64;
constexpr float TILE_CAPTION_HEIGHT = 40;

// The insets shrink the face and not the object, so the button's object still fills its whole
// spot.
Button& TrayButton(Object& object, Insets insets, Icon icon, Tone tone) {
    auto& button = object.Add<Button>();
    Glyph(ButtonFace(button, insets, tone), "Icon", Whole(), icon, TRAY_BUTTON_ICON, tone.content);
    return button;
}

void AddMenuButton(Object& canvas, Menu& menu) {
    Object& object = Group(canvas, screen::GAME_MENU_BUTTON, At(anchor::TOP_RIGHT, {0, 0}, TOP_BUTTON_SIZE));
    TrayButton(object, MENU_BUTTON_INSETS, Icon::Menu, tone::ON_INK).OnTap(menu, &Menu::ShowMenu);
    menu.buttonGameMenu = object;
}

}  // namespace

Object& overlay::ButtonFace(Button& button, Insets insets, Tone tone) {
    return Rounded(Dress(button), "Face", Whole(insets), tone.face).Owner();
}

Button& overlay::EyeButton(Object& canvas, std::string name, Icon icon, Tone tone) {
    const Spot spot = At(anchor::BOTTOM_RIGHT, {0, 0}, {TRAY_WIDTH, TRAY_END_ROOM});
    return TrayButton(Group(canvas, std::move(name), spot), EYE_BUTTON_INSETS, icon, tone);
}

Object& overlay::TileFace(Object& parent, std::string name, Tone tone, Icon icon, std::string caption) {
    Object& face = Rounded(parent, std::move(name), Whole(), tone.face).Owner();
    // Icon and caption are centred as a pair. The icon's middle is raised by 20, so it spans 52
    // down to -12; the caption's middle is at -36, so it spans -16 down to -56. That leaves 4
    // between them.
    Glyph(face, "Icon", Centred(Vec2(TILE_ICON), {0, TILE_CAPTION_HEIGHT / 2}), icon, TILE_ICON,
          tone.content);
    // The width comes from the face, so the parent must have its size before this is called.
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

// Has to run before the strip asks for its first cell.
void DefineOverlayTemplates() {
    DefineTemplate(QLBackgroundScrollViewController::CELL_TEMPLATE, BuildBackgroundCell);
}

void BuildPuzzleOverlay(const PuzzleStage& stage) {
    Object& canvas = stage.canvas;
    auto& menu = canvas.Add<Menu>();
    // The table must already carry its Image. The rings in the background panel look for this
    // component when they start.
    stage.background.Add<QLSetGameBackground>().texture = stage.background.Require<Image>();

    // Back to front. The menu button stays over the winner panel, so that a won puzzle can be restarted.
    AddPinchHint(stage);
    AddTopBar(canvas, menu);
    AddPreview(stage, menu);
    menu.buttonEyeMenu = EyeButton(canvas, "Button - Eye Menu", Icon::Eye, tone::ON_INK)
                             .OnTap(menu, &Menu::ShowEyeMenu)
                             .Owner();
    AddWinnerPanel(stage);
    AddMenuButton(canvas, menu);
    // What is added from here on lies above the dimming, such as the pause menu and the music
    // card. The preview, the eye button and the menu button are dimmed with the board.
    AddBlackout(canvas, menu);
    // Has to follow AddBlackout, which fills blackoutCollider, and the game's timer must be set by
    // now.
    stage.game.timer->boardCover = menu.blackoutCollider;
    AddEyeMenu(stage, menu);
    AddPauseMenu(canvas, menu);
    AddMusicPanel(canvas, menu);
    AddBackgroundPanel(stage, menu);
    AddPushBackDialog(canvas, menu);
}

}  // namespace quillory
