/*
 * Lays out the frame round the picture or the one round the play area, and records its extents on
 * the board. Each frame does this in its own Start and then derives the margin from both extents,
 * so the margin is right once the second frame has started, whichever that is. The board must
 * exist by then, which GamePlayManager sees to in Awake.
 */
#include "puzzle/border_script.h"

#include <cmath>

#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"

namespace quillory {

namespace {

constexpr float OUTER_SCALE = 1.25f;

void Put(const Ref<Object>& part, Vec2 position, Vec2 size) {
    part->SetSize(size);
    part->SetLocalPosition(position);
}

}  // namespace

Vec2 BorderScript::CanvasSize(int pieceCount, bool isHD) {
    switch (pieceCount) {
        case 42: return {1794, 1538};
        case 72: return {isHD ? 1728 : 1790, 1540};
        case 143: return {1802, isHD ? 1530 : 1528};
        case 288: return {1802, 1538};
        case 550: return {1802, isHD ? 1520 : 1498};
        default: return {PICTURE_WIDTH, WORLD_HEIGHT};
    }
}

void BorderScript::Start() {
    Board& board = Game().Board();
    const Vec2 size = CanvasSize(board.PieceCount(), board.dimensions.isHD);
    const float canvasWidth = size.x, canvasHeight = size.y;
    // Centres the inner frame across the picture. For 42 pieces the offset is 3, so the frame runs
    // from 3 to 1797 across and from -769 to 769 up.
    const float widthOffset = (PICTURE_WIDTH - canvasWidth) / 2;
    const Rect inner{{widthOffset, -canvasHeight / 2}, {widthOffset + canvasWidth, canvasHeight / 2}};
    if (isOuterBorder) {
        const Rect outer = inner.Grown(canvasHeight * (OUTER_SCALE - 1) / 2);
        // The width that the screen's shape gives at this canvas height, less the tray. On a wide
        // screen it can exceed the scaled frame, and the larger of the two becomes the play area's
        // width.
        const float besideTray = canvasHeight * ScreenSize().x / ScreenSize().y - QLInputManager::TRAY_WIDTH;
        PlaceParts(outer);
        board.OuterBorderHeight = outer.max.y;
        board.OuterBorderWidth = std::max(OUTER_SCALE * inner.max.x, besideTray);
    } else {
        PlaceParts(inner);
        board.GameplayBorderHeight = inner.max.y;
        board.GameplayBorderWidth = inner.max.x;
    }
    DeriveMargin(board);
}

void BorderScript::PlaceParts(const Rect& frame) {
    const float lineWidth = rightLine->Size().x;
    const Vec2 lengths = frame.Size() - lineWidth / 2;
    Put(leftLine, frame.At(anchor::LEFT), {lineWidth, lengths.y});
    Put(rightLine, frame.At(anchor::RIGHT), {lineWidth, lengths.y});
    // The length goes in as the height, because the size is set along the strip's own axes.
    Put(topLine, frame.At(anchor::TOP), {lineWidth, lengths.x});
    Put(bottomLine, frame.At(anchor::BOTTOM), {lineWidth, lengths.x});

    const float cornerWidth = topRightCorner->Size().x;
    const Vec2 cornerSize(cornerWidth);
    const Rect corners = frame.Grown(-lineWidth / 2);
    Put(topLeftCorner, corners.At(anchor::TOP_LEFT), cornerSize);
    Put(topRightCorner, corners.At(anchor::TOP_RIGHT), cornerSize);
    Put(bottomLeftCorner, corners.At(anchor::BOTTOM_LEFT), cornerSize);
    Put(bottomRightCorner, corners.At(anchor::BOTTOM_RIGHT), cornerSize);
}

void BorderScript::DeriveMargin(Board& board) {
    const Vec2 cell = board.CellSize() * (board.dimensions.isHD ? 1 : 2);
    // Widths are measured from the picture's left edge, so their surplus covers both sides and is
    // halved. Heights are measured from the middle and are already those of one side. For 42
    // pieces the upper room is 961.25 - 769 = 192.25.
    const Vec2 room{(board.OuterBorderWidth - board.GameplayBorderWidth) / 2,
                    board.OuterBorderHeight - board.GameplayBorderHeight};
    // Halves go to the even neighbour.
    board.extraHorizontalTileSpace = static_cast<int>(std::lrint(room.x / cell.x));
    board.extraVerticalTileSpace = static_cast<int>(std::lrint(room.y / cell.y));
}

}  // namespace quillory
