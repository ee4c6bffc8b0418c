#include "core/game_director.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/tile_handler.h"

namespace quillory {

namespace {

constexpr float TURN_SECONDS = 0.127f;
constexpr float FADE_OUT_SECONDS = 0.6f;
constexpr float FADE_IN_SECONDS = 0.1f;

void FadeGroup(const Tile& piece, float alpha, float seconds) {
    for (Tile* tile : Game().Board().GroupOf(piece)) tile->Tween().Fade(alpha, seconds);
}

}  // namespace

void QLTileHandler::HandleOnFingerDown() {
    FingerDownInitialPosition = fingerPos;
    SeeThroughIfLocked(FADE_OUT_SECONDS);
}

void QLTileHandler::SeeThroughIfLocked(float fadeSeconds) {
    Board& board = Game().Board();
    if (!board.IsLocked(*_tile)) return;
    board.longPressTiles = _tile;
    FadeGroup(*_tile, 0, fadeSeconds);
}

void QLTileHandler::HandleOnFingerUp() {
    const std::optional<Vec2> pressed = std::exchange(FingerDownInitialPosition, std::nullopt);
    if (pressed && glm::distance(*pressed, fingerPos) < QLConstants::TAP_TOLERANCE) {
        SetRotationQueue(rotationQueue + 1);
    }
    if (const Ref<Tile> seenThrough = std::exchange(Game().Board().longPressTiles, nullptr)) {
        FadeGroup(*seenThrough, 1, FADE_IN_SECONDS);
    }
}

void QLTileHandler::SetRotationQueue(int count) {
    if (count >= 0 && count <= QLConstants::MAX_ROTATIONS_QUEUE_COUNT) rotationQueue = count;
    if (rotationQueue > 0 && !rotating) Rotate();
}

void QLTileHandler::Rotate() {
    if (!Director().rotationEnabled || !MayMove()) {
        rotationQueue = 0;
        return;
    }
    rotating = true;
    Board& board = Game().Board();
    QLInputManager::Instance()->AttachGroupToFinger(_tile->groupId);
    board.SetTilesOnTempPosition(*_tile);
    board.SelectGroup(*_tile);

    const Vec2 target = GetSnapPosition(true);
    const int rotation = (_tile->rotation + 1) % TURNS_IN_CIRCLE;
    for (Tile* tile : board.GroupOf(*_tile)) tile->rotation = rotation;
    // The turn comes first, so that it has ended when the move's completion runs.
    Tween().TurnTo(AngleOf(rotation), TURN_SECONDS).Ease(Ease::ExpoOut);
    Tween().Move(target, TURN_SECONDS).Ease(Ease::ExpoOut).Then(&QLTileHandler::OnTileSnapAnimationCompleted);
}

}  // namespace quillory
