#include "scenes/puzzle/tray_strip.h"

#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/tray.h"
#include "puzzle/tray_pull.h"
#include "puzzle_screens/timer.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzle/puzzle_scene.h"

namespace quillory {

using namespace kit;

namespace {

constexpr int TRAY_LAYER = 8;
constexpr float EDGE_SHADOW_WIDTH = 24;
constexpr float CELL_SIZE = FBListViewController::verticalSpacing;
/// Darker than most of a photograph and lighter than its blacks, so that pieces show their outline.
constexpr Color WELL = theme::INK.Towards(BLACK, 0.25f);
constexpr Vec2 TIMER_SIZE{QLInputManager::TRAY_WIDTH - 2 * theme::STEP, 64};
constexpr Vec2 TIMER_CENTRE{0, 574};
/// Too low for two lines, so a long text shrinks rather than wraps.
constexpr Vec2 NOTICE_SIZE{QLInputManager::TRAY_WIDTH - 2 * theme::STEP, 56};

/// Between two heights, measured from the strip's middle.
Object& Well(Object& strip, std::string name, float top, float bottom) {
    const Spot spot = Centred({QLInputManager::TRAY_WIDTH, top - bottom}, {0, (top + bottom) / 2});
    return Fill(strip, std::move(name), spot, WELL).Owner();
}

void BuildTimer(Object& strip, Timer& timer) {
    timer.nonTimerInventoryBackground = Well(strip, "Tray Background", 601, -615);
    timer.timerInventoryBackground = Well(strip, "Tray Background - Timer", 528, -616);
    const Spot box = Centred(TIMER_SIZE, TIMER_CENTRE);
    timer.timerBackground =
        Rounded(strip, "Timer Background", box, theme::INK.Towards(BLACK, 0.3f), TIMER_SIZE.y / 2).Owner();
    timer.timerLabel = Label(strip, "Timer Label", box, Timer::GetTime(0), theme::STRONG, theme::PAPER);
}

/// In the middle of the well, whatever the timer makes of it.
Object& BuildEmptyNotice(Object& scroll) {
    Object& notice =
        Label(scroll, "Empty Notice", Centred(NOTICE_SIZE), "No edges left", theme::BODY, theme::PAPER_SOFT)
            .Owner();
    notice.SetActive(false);
    return notice;
}

}  // namespace

Object& BuildTrayStrip(Object& canvas, GamePlayManager& game) {
    const Spot edge = Right(EDGE_SHADOW_WIDTH, {.right = QLInputManager::TRAY_WIDTH});
    Gradient(canvas, "Tray Shadow", edge, theme::SHADOW, anchor::RIGHT);

    Object& strip = Blocker(canvas, "Tray", Right(QLInputManager::TRAY_WIDTH), theme::INK).Owner();
    strip.tag = TouchRoutingManager::BLOCKER_TAG;
    strip.layer = TRAY_LAYER;
    strip.SetZ(TRAY_DEPTH);
    strip.Add<BoxCollider>();
    game.inventoryMask = MaskOf(TRAY_LAYER);

    game.timer = strip.Add<Timer>();
    BuildTimer(strip, *game.timer);

    // The timer sizes it and places its top edge.
    ScrollView& scroll = Scroller(strip, "Scroll View", Centred({0, 0}), Axis::Vertical);
    scroll.Owner().SetPivot(anchor::TOP);
    game.timer->inventoryPanel = scroll.Owner();
    game.inventoryTiles = scroll.Content().Add<FBListViewController>();
    game.inventoryTiles->_scroll = scroll;
    game.inventoryTiles->_panel = scroll.Content();
    game.inventoryTiles->emptyNotice = BuildEmptyNotice(scroll.Owner());
    game.timer->grid = scroll.Content();
    return strip;
}

void BuildTrayCell(Object& object) {
    object.SetAnchors(anchor::TOP, anchor::TOP);
    object.SetSize(Vec2(CELL_SIZE));
    auto& cell = object.Add<CellScript>();
    cell.image = object.Add<Image>();
    cell.image->raycastTarget = true;
    cell.shadow = object.Add<Shadow>(Vec2{0}, theme::SHADOW);
    object.Add<QLTileTouchHandler>();
}

}  // namespace quillory
