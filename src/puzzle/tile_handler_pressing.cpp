/*
 * Tells a tap from a longer movement and works off the turns that taps ask for, one at a time. A
 * press on a locked piece also fades its group out until a finger goes up. The board holds that
 * fade's state, so it is shared by all pieces.
 */
#include "core/game_director.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/tile_handler.h"

namespace quillory {

namespace {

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
    board.longPress = true;
    board.longPressTiles = _tile;
    FadeGroup(*_tile, 0, fadeSeconds);
}

void QLTileHandler::HandleOnFingerUp() {
    // Taken and emptied in one step, so a press counts once at most. It is empty already if a drag
    // began.
    const std::optional<Vec2> pressed = std::exchange(FingerDownInitialPosition, std::nullopt);
    if (pressed && glm::distance(*pressed, fingerPos) < QLConstants::TAP_TOLERANCE) {
        SetRotationQueue(rotationQueue + 1);
    }
    Board& board = Game().Board();
    // The flag is cleared as it is read, so the group fades back in only once.
    if (std::exchange(board.longPress, false)) {
        FadeGroup(*std::exchange(board.longPressTiles, nullptr), 1, FADE_IN_SECONDS);
    }
}

void QLTileHandler::SetRotationQueue(int count) {
    // A count out of range leaves the queue as it was, yet the next line may still start a waiting
    // turn.
    if (count >= 0 && count <= QLConstants::MAX_ROTATIONS_QUEUE_COUNT) rotationQueue = count;
    if (rotationQueue > 0 && !rotating) Rotate();
}

void QLTileHandler::Rotate() {
    if (!Director().rotationEnabled || !MayMove()) {
        // Every waiting turn is dropped, not just this one, so none starts later by surprise.
        rotationQueue = 0;
        return;
    }
    rotating = true;
    Board& board = Game().Board();
    // Keeps the group from being lifted during the turn. The completion detaches it.
    QLInputManager::Instance()->AttachGroupToFinger(_tile->groupId);
    board.SetTilesOnTempPosition(*_tile);
    board.SelectGroup(*_tile);
    _tile->ApplyRotation(GetSnapPosition(true), *this, [this] { OnTileSnapAnimationCompleted(); });
}

}  // namespace quillory
