/*
 * Runs two tools on the tray: a switch that shows only border pieces, and a collector that flies
 * single pieces back from the board. Collecting blocks touches, starts the staggered flights and
 * lays the tray out again until the timed end mark is set; only then does the return of connected
 * pieces begin. These steps hand over through _powerUpAnimationCompleted and shouldStart.
 * EndCollecting stops the tasks and lets touches through again.
 */
#include "puzzle/power_up_manager.h"

#include "core/sound_fx_manager.h"
#include "puzzle/board.h"
#include "puzzle/dev_tool_hooks.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/tiles.h"
#include "puzzle/touch_handler.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"

namespace quillory {

namespace {

/// Each piece starts this much later than the one before, and flies this much longer.
constexpr float STAGGER_SECONDS = 0.08f;
constexpr float FLIGHT_SECONDS = 0.4f;
constexpr float AFTER_LAST_START_SECONDS = 0.8f;
constexpr float LANDING_SCALE = 0.5f;
constexpr int MOST_FOR_SHORT_SOUND = 2;
constexpr double LAYOUT_SECONDS = 0.8;
constexpr double POLL_SECONDS = 0.1;

}  // namespace

void PowerUpManager::ShowOnlyBorderTiles() {
    _onlyBorderTiles = !_onlyBorderTiles;
    _onlyBorderTiles ? HideNonBorderTiles() : ShowAllTiles();
    PlayClick();
}

void PowerUpManager::HideNonBorderTiles() {
    Game().inventoryTiles->SetFiltered(true);
    for (const Ref<CellScript>& cell : Game().inventoryTiles->array()) {
        // Cells of pieces on the board are passed over here and in ShowAllTiles, so the filter
        // never brings them back.
        if (!cell->refTile->IsOnBoard() && !Utility::isBorderTile(*cell, Game().Board())) cell->Hide();
    }
    Game().inventoryTiles->RepositionCells();
}

void PowerUpManager::ShowAllTiles() {
    Game().inventoryTiles->SetFiltered(false);
    for (const Ref<CellScript>& cell : Game().inventoryTiles->array()) {
        if (!cell->refTile->IsOnBoard()) cell->Show();
    }
    Game().inventoryTiles->RepositionCells();
}

void PowerUpManager::CollectNonConnectedTiles() {
    // The blackout doubles as the sign that a collection is running, so a second call is ignored.
    if (Blackout->ActiveSelf()) return;
    QLTouchHandler::canHandle = false;
    Blackout->SetActive(true);
    _powerUpAnimationCompleted = false;

    int flying = 0;
    for (const std::vector<Tile*>& group : Game().Board().GroupsOnBoard()) {
        // Only single pieces at rest are taken, and the next line spares one that is being moved.
        if (group.size() != 1 || !group.front()->rest) continue;
        if (QLInputManager::Instance()->GroupAlreadyAttachedToFinger(group.front()->groupId)) continue;
        FlyToTray(*group.front(), STAGGER_SECONDS * static_cast<float>(++flying));
    }
    UnloadUnusedAssets();
    if (flying > MOST_FOR_SHORT_SOUND) {
        Sounds().PlayDrawBackLong();
    } else if (flying > 0) {
        Sounds().PlayDrawBackShort();
    }

    StartTask(&PowerUpManager::ResetCellsInInventory);
    // For five pieces this is 0.4 + 0.8 = 1.2 seconds, just when the last one lands. For ten it is
    // 1.6, while the last lands at 2.0.
    Invoke(&PowerUpManager::MarkPowerUpAnimationAsComplete,
           STAGGER_SECONDS * static_cast<float>(flying) + AFTER_LAST_START_SECONDS);
    // Cleared before the next task starts, or a value left from the last run would end its wait at
    // once.
    shouldStart = false;
    StartTask(&PowerUpManager::ReturnConnectedPieces);
}

/// A long flight outlasts the tool, so the piece leaves play at its start: no stack, no collider, no rest.
void PowerUpManager::FlyToTray(Tile& tile, float delay) {
    Object& piece = tile.Owner();
    Game().Board().SetTilesOnTempPosition(tile);
    piece.parts.collider->SetEnabled(false);
    tile.Shadow().DestroyShadow();
    // GetGameState skips a piece without a rest, so a save made during the flight leaves it out.
    tile.rest.reset();

    const auto fly = [&](Tweening& tween, std::function<void()> then) {
        tween.Delay(delay).Ease(Ease::CubicIn).RealTime().Then(std::move(then));
    };
    const float seconds = delay + FLIGHT_SECONDS;
    // Both tweens share delay and length. The end of the move reports the piece as collected, and
    // the end of the scaling puts it away.
    fly(Tween(piece).MoveInWorld(_collectionObject->WorldPosition(), seconds),
        [landed = Ref<Tile>(tile)] { Game().TileCollected(*landed); });
    fly(Tween(piece).Scale(Vec2(LANDING_SCALE), seconds),
        [landed = Ref<Tile>(tile)] { ResetScale(*landed); });
}

void PowerUpManager::ResetScale(Tile& tile) {
    tile.PutAway();
}

void PowerUpManager::MarkPowerUpAnimationAsComplete() {
    _powerUpAnimationCompleted = true;
    Game().inventoryTiles->RepositionCells();
}

Task PowerUpManager::ResetCellsInInventory() {
    while (!_powerUpAnimationCompleted) {
        Game().inventoryTiles->RepositionCells();
        // The mark is noticed only on waking: if it is set at 1.2 seconds, the loop ends at about
        // 1.6.
        co_await Seconds(LAYOUT_SECONDS);
    }
    shouldStart = true;
}

Task PowerUpManager::ReturnConnectedPieces() {
    while (!shouldStart) co_await Seconds(POLL_SECONDS);
    (*registeredDevTools)->TestReturnFeature();
}

void PowerUpManager::EndCollecting() {
    StopAllTasks();
    CancelInvoke();
    if (const Ref<DevToolHooks> devTool = registeredDevTools) devTool->StopReturning();
    // The cancelled call can no longer set this. The flights are not stopped here, so pieces still
    // in the air go on to land.
    _powerUpAnimationCompleted = true;
    QLTouchHandler::canHandle = true;
    Blackout->SetActive(false);
}

}  // namespace quillory
