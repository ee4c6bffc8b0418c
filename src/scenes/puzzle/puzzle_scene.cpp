/*
 * Builds the puzzle scene as a tree of four cameras and the canvases that they draw. The input
 * manager comes first and receives the containers that it moves; the play area then creates the
 * GamePlayManager, into which the tray, the overlay and the loading screen store their parts. A
 * board is not made here, only its templates are registered, along with those of the tray and the
 * overlay.
 */
#include "scenes/puzzle/puzzle_scene.h"

#include "core/constants.h"
#include "core/screen_names.h"
#include "engine/ui/particles.h"
#include "puzzle/border_script.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/tray.h"
#include "puzzle_screens/backgrounds.h"
#include "puzzle_screens/completion_animation_controller.h"
#include "puzzle_screens/game_loading_progress.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzle/board_templates.h"
#include "scenes/puzzle/overlay.h"
#include "scenes/puzzle/tray_strip.h"

namespace quillory {

using namespace kit;

namespace {

/// The main camera draws only what fingers hold, and rises above the others while they do.
enum CameraDepth { BOARD_CAMERA, MAIN_CAMERA, INVENTORY_CAMERA, FRONT_CAMERA };
// The loading canvas comes after the static one, as both use the front camera and loading has to
// cover the overlay. The gameplay canvas is not listed, because it takes
// QLConstants::MaxSortingOrder.
enum CanvasOrder { BACKGROUND_ORDER, BORDER_ORDER, TRAY_ORDER, STATIC_ORDER, LOADING_ORDER };

/// The table covers the screen at the scale that the opening ends on, and starts a little nearer.
constexpr float TABLE_REST_SCALE = 1.2f;
constexpr float TABLE_START_SCALE = 1.27f;
constexpr Vec2 PICTURE_SIZE{BorderScript::PICTURE_WIDTH, WORLD_HEIGHT};
constexpr float LINE_WIDTH = 4;
constexpr float CORNER_WIDTH = 12;
constexpr float DEBUG_CELL_PIXELS = 64;
constexpr Vec2 LOADING_BAR_SIZE{960, 24};

Camera& AddCamera(Object& root, std::string name, int depth) {
    return root.AddChild(std::move(name)).Add<Camera>(depth);
}

// A point without size. The frames and the board hang in containers that start at the same
// position, so they line up.
Object& Container(Object& canvas, std::string name) {
    return Group(canvas, std::move(name), Centred({0, 0}, QLInputManager::REST_POSITION));
}

Object& BuildTable(Object& canvas) {
    Fill(canvas, "Backdrop", Whole(), theme::INK);
    // The added 1 keeps rounding from leaving a gap at the edges: a world 2400 wide gives 2001,
    // which is 2401.2 at the resting scale.
    Object& table = Picture(canvas, "Background", Centred(WorldSize() / TABLE_REST_SCALE + 1.0f)).Owner();
    table.tag = QLSetGameBackground::TAG;
    table.SetScale(TABLE_START_SCALE);
    return table;
}

void BuildFrame(Object& container, std::string name, Color color, bool isOuter) {
    // The frame's origin is the middle of the picture's left edge, not the picture's centre, so
    // BorderScript's positions count from there.
    Object& frame = Group(container, std::move(name), Centred({0, 0}, {-PICTURE_SIZE.x / 2, 0}));
    const auto line = [&](const char* part, float degrees) -> Object& {
        // The strips are made upright and without length, and the top and bottom ones are turned
        // by 90 degrees. A strip's height is therefore its length on whichever side it lies.
        Object& strip = Fill(frame, part, Centred({LINE_WIDTH, 0}), color).Owner();
        strip.SetRotation(degrees);
        return strip;
    };
    const auto corner = [&](const char* part) -> Object& {
        // The dots are opaque even though the lines are see-through, so the corners stay solid
        // where two lines meet.
        return Rounded(frame, part, Centred(Vec2(CORNER_WIDTH)), color.WithAlpha(1), CORNER_WIDTH / 2)
            .Owner();
    };
    auto& border = frame.Add<BorderScript>();
    border.isOuterBorder = isOuter;
    border.topLine = line("Top", 90);
    border.bottomLine = line("Bottom", 90);
    border.leftLine = line("Left", 0);
    border.rightLine = line("Right", 0);
    border.topLeftCorner = corner("Top Left");
    border.topRightCorner = corner("Top Right");
    border.bottomLeftCorner = corner("Bottom Left");
    border.bottomRightCorner = corner("Bottom Right");
}

Image& BuildDebugGrid(Object& container) {
    // The bitmap is drawn only when the texture is first needed, so the hidden grid costs little.
    const TexturePtr cell = Texture::Lazy([] {
        const int side = static_cast<int>(DEBUG_CELL_PIXELS);
        platform::Bitmap bitmap(side, side);
        // Only the first row and the first column are drawn. The neighbouring tiles supply the
        // other two sides, which keeps the lines one pixel thick.
        for (int i = 0; i < side; ++i) bitmap.At(i, 0) = bitmap.At(0, i) = WHITE.ToPixel();
        return bitmap;
    });
    Image& grid = Picture(container, "DebugGrid", Centred({0, 0}), cell);
    grid.SetFit(Fit::Tile);
    grid.Owner().SetActive(false);
    return grid;
}

Object& BuildCollectBlackout(Object& canvas) {
    const Color dim = theme::DIM.WithAlpha(0.25f);
    // Has the same name as the overlay's blackout collider, so that code which goes by the name
    // treats both alike.
    Object& blackout = Blocker(canvas, TouchRoutingManager::BLACKOUT_NAME, Whole(), dim).Owner();
    blackout.Add<BoxCollider>();
    // The same depth as the overlay canvas gets.
    blackout.SetZ(OVERLAY_DEPTH);
    blackout.SetActive(false);
    return blackout;
}

Object& BuildConfetti(Object& canvas) {
    // Leaves out the tray's strip on the right, so the burst is centred over the board.
    Object& confetti = Group(canvas, "ParticleEffect", Whole({.right = QLInputManager::TRAY_WIDTH}));
    // The birthplace is given in fractions of the area: in one 2000 wide, the pieces appear
    // between 300 and 1700. They fly upwards in a fan between 20 and 160 degrees until gravity
    // pulls them down.
    confetti.Add<Particles>(Particles::Recipe{.texture = ArtTexture("sparkle"),
                                              .colors = {theme::AMBER, theme::PAPER, WHITE},
                                              .birthplace = {{0.15f, 0.2f}, {0.85f, 0.8f}},
                                              .burst = 120,
                                              .lifetime = {0.9f, 1.8f},
                                              .size = {24, 88},
                                              .direction = {20, 160},
                                              .speed = {150, 700},
                                              .gravity = {0, -700}});
    confetti.SetActive(false);
    return confetti;
}

void BuildLoadingBar(Object& canvas) {
    // Unlike the blackout and the confetti, this is left active, so the scene opens behind it.
    Object& screen = Blocker(canvas, "Game Loading", Whole(), theme::INK).Owner();
    screen.tag = QLGameLoadingProgress::TAG;
    Art(screen, "mark", Centred({288, 288}, {0, 176}));
    Object& row = Group(screen, "Progress", Centred({LOADING_BAR_SIZE.x, 96}, {0, -128}));
    auto& bar = screen.Add<QLGameLoadingProgress>();
    bar._loadingText =
        Label(row, "Caption", Top(56), "Loading Image", theme::BUTTON, theme::PAPER, anchor::LEFT);
    bar._loadingProgress =
        Label(row, "Percent", Top(56), "0%", theme::BODY, theme::PAPER_SOFT, anchor::RIGHT);
    bar._slider = ProgressBar(row, "Bar", Bottom(LOADING_BAR_SIZE.y), theme::INK_RAISED);
}

/// The table, the frames and the canvas that the board will hang in.
GamePlayManager& BuildPlayArea(Object& root, QLInputManager& view) {
    Camera& camera = AddCamera(root, "Board Camera", BOARD_CAMERA);
    view.BackgroundCanvasContainer = BuildTable(Screen(root, "Background Canvas", BACKGROUND_ORDER, camera));

    Object& frames = Container(Screen(root, "Border Canvas", BORDER_ORDER, camera), "BorderCanvasContainer");
    BuildFrame(frames, "Outer Border", theme::PAPER.WithAlpha(0.4f), true);
    BuildFrame(frames, "Inner Border", theme::PAPER.WithAlpha(0.8f), false);
    view.BorderCanvasContainer = frames;

    // The board has a canvas of its own, apart from the frames, so the game can change its sorting
    // through canvasSort without moving the frames.
    Object& canvas = Screen(root, "Gameplay Canvas", QLConstants::MaxSortingOrder, camera);
    view.GameplayCanvasContainer = Container(canvas, "GameplayCanvasContainer");
    auto& game = canvas.Add<GamePlayManager>();
    // On the same object as the game, and added before the tray and the overlay are built, which
    // ask the game for it.
    canvas.Add<PowerUpManager>();
    game.canvasSort = canvas.parts.canvas;
    game.DebugGrid = BuildDebugGrid(*view.GameplayCanvasContainer);
    // Lies among the frames at the picture's full size, so it matches the finished puzzle. It is
    // hidden, but the preview window uses it as its source.
    game.referenceImage = Picture(frames, "Reference Image", Centred(PICTURE_SIZE));
    game.referenceImage->Owner().SetActive(false);
    return game;
}

void BuildPuzzleScene(Object& root) {
    auto& view = root.AddChild("InputManager").Add<QLInputManager>();
    // Has to come before the rest, which needs the game and the table that are made here.
    GamePlayManager& game = BuildPlayArea(root, view);
    game.mainCamera = AddCamera(root, "Main Camera", MAIN_CAMERA);

    game.inventoryCamera = AddCamera(root, "Inventory Camera", INVENTORY_CAMERA);
    Object& trayCanvas = Screen(root, "Inventory Canvas", TRAY_ORDER, *game.inventoryCamera);
    Object& strip = BuildTrayStrip(trayCanvas, game);
    // A point in the middle of the strip.
    game.PowerUpManager()._collectionObject = Group(strip, "Collection Point", Centred({0, 0}));
    // Added after the strip, so that it covers it; the confetti follows and lies above both.
    game.PowerUpManager().Blackout = BuildCollectBlackout(trayCanvas);
    game.ParticleEffect = BuildConfetti(trayCanvas);

    // Named by the completion animation's own constant, so the name must not be replaced by a
    // literal that could drift from it.
    Camera& frontCamera = AddCamera(root, CompletionAnimationController::FRONT_CAMERA, FRONT_CAMERA);
    Object& overlay = Screen(root, screen::STATIC_CANVAS, STATIC_ORDER, frontCamera);
    overlay.SetZ(OVERLAY_DEPTH);
    // The table is read from the input manager, where BuildPlayArea has put it.
    BuildPuzzleOverlay({overlay, game, *view.BackgroundCanvasContainer});

    Object& loading = Screen(root, "Loading Canvas", LOADING_ORDER, frontCamera);
    // On the topmost of the front camera's canvases, so that it keeps touches from the overlay as
    // well. The loading screen is added after it and covers it.
    game.TouchDisablerObject = Blocker(loading, "TouchDisabler").Owner();
    BuildLoadingBar(loading);
}

}  // namespace

// Nothing is built here: the functions are only registered, and run when the scene or a template
// is asked for. The templates have to be known before the scene first needs a tray cell, a board
// or a background cell.
void DefinePuzzleScene() {
    DefineScene(QLConstants::PUZZLE_SCENE, BuildPuzzleScene);
    DefineTemplate(FBListViewController::CELL_TEMPLATE, BuildTrayCell);
    DefineBoardTemplates();
    DefineOverlayTemplates();
}

}  // namespace quillory
