/// One puzzle's pieces: the stacks that they lie in, the groups that they form and the layers that order
/// those.
///
/// The objects hang as board / layer / group / piece. Groups and layers sit at the board's origin, so a
/// piece's local position is its place on the board. A group's shadows hang beside its pieces, ahead of them.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "puzzle/board_dimensions.h"
#include "puzzle/board_grid.h"
#include "puzzle/tile.h"

namespace quillory {

class Board : public Component, public BoardGrid {
public:
    /// Between the depths of two neighbouring layers; and behind its layer, that of a covered group.
    static constexpr float LAYER_DEPTH = 4;
    static constexpr float COVERED_DEPTH = 2;

    explicit Board(const BoardDimensions& dimensions);

    const BoardDimensions dimensions;
    /// Where the board hangs in the gameplay canvas, before `scaleFactor`.
    Vec2 playAreaOffset{0};
    float scaleFactor = 1;
    /// By id.
    std::vector<Ref<Tile>> tiles;
    /// By stack index.
    std::vector<TileStack> tilesPositions;
    /// Whether a press on the locked group runs, and on which piece.
    bool longPress = false;
    Ref<Tile> longPressTiles;
    int longPressFingerIndex = -1;

    /// Half the height and the right edge of the two frames, from which the margin is derived.
    float GameplayBorderHeight = 0, GameplayBorderWidth = 0;
    float OuterBorderHeight = 0, OuterBorderWidth = 0;

    Tile& TileAt(int id) const { return *tiles.at(static_cast<std::size_t>(id)); }
    /// By id, `tile` included.
    std::vector<Tile*> GroupOf(const Tile& tile) const;
    /// The pieces of each group that are out of the tray, by group number. Many are empty.
    std::vector<std::vector<Tile*>> GroupsOnBoard() const;
    Object& GroupObject(int groupId) const { return *groupObjects.at(static_cast<std::size_t>(groupId)); }

    bool BordersLocked() const { return _lockToBorders; }
    /// Empty while no group is locked.
    const std::string& LockGroupName() const { return _lockGroup; }
    bool IsLocked(const Tile& tile) const { return LockGroupName() == GroupObject(tile.groupId).Name(); }

    /// Starts cutting the picture into the pieces; the game in play hears when that has ended.
    void MapTiles(platform::Bitmap picture);
    /// Puts every piece back into the tray, alone in its group.
    void Restart();

    /// Files the group's pieces in the cells under them, and notes that they rest there.
    void UpdateTilesInTilesPositionsArray(const Tile& piece);
    /// Files them in the off-board stack.
    void SetTilesOnTempPosition(const Tile& piece);
    /// Hangs the rest of the group under `piece`, so that it moves and turns as one; and undoes that.
    void SelectGroup(const Tile& piece);
    void UnselectGroup(const Tile& piece);

    /// Uncovers the groups that lay beneath this one, before it is lifted.
    void SetZAxisOnDragBegin(const Tile& piece);
    /// Moves a dropped group to the layer of its size, on top of the others there.
    void RepositionSortGroups(const Tile& piece);
    void ChangeZAxis(const Tile& piece, float z) const;
    /// Orders restored groups so that the smaller lie on the larger.
    void SortGroupsForLoadedGameState();

    /// Joins the group with every matching neighbour.
    void AddTileToGroup(Tile& selectedTile);
    void CheckLockToBorders(const Tile& selectedTile);
    bool IsCompleted() const;
    void ShowGlowOnTiles(float glowTime, float glowResetTime, float glowMaxValue,
                         float glowNormalValue) const;

    // Sorting orders by group size, as an alternative to the depths. The game does not use them.
    int GetZOrderForTile(int groupCount) const;
    int GetZOrderForShadow(int groupCount) const { return GetZOrderForTile(groupCount) - 1; }
    void AdjustZOrder(Canvas& canvas, int groupCount, int index) const;
    void AdjustZOrderForShadow(Canvas& canvas, int groupCount, int index) const;
    void SetZOrderRecursively(const Object& sortGroup) const;

private:
    void InitializeTilePositionsArray();
    TileStack& StackAt(int index) { return tilesPositions.at(static_cast<std::size_t>(index)); }
    void MoveToStack(Tile& tile, int index);
    void CreateGroup(Tile& tile, int i);
    void CreateAndAssignSortGroups();
    /// At random if the rotation option is on.
    static int DrawRotation();
    /// As a piece is at the start of a game: in the tray, and alone.
    void Deal(Tile& tile);

    Task CutPicture();
    bool CutPiece(Tile& tile);
    void FinishCutting();
    void ReportPieceCounts() const;

    int LayerOf(const Tile& piece) const;
    void SetZAxisOnDragEnd(const Tile& piece);
    void SetDepthOfGroupsBeneath(const Tile& piece, float z);
    /// Orders `groups` by their numbers of children, and keeps the order of equals.
    void InsertionSort();

    void CheckSideTile(const Tile& tile, int sideId, Tile& selectedTile);
    bool rotationWisePair(const Tile& neighbourTile, const Tile& tileScript) const;
    void BringSideBySide(const Tile& tile, const Tile& other, Vec2 apart);
    void AddChildsToParent(int fromGroup, int toGroup, Tile& selectedTile);

    /// Only while it is being cut.
    platform::Bitmap referenceTexture;
    /// By number; a group that a merge has emptied stays.
    std::vector<Ref<Object>> groupObjects;
    /// Layer k holds the dropped groups of k + 1 pieces, and the last those that were never dropped.
    std::vector<Ref<Object>> sortGroupDictionary;
    /// From the smallest to the largest; only of a restored board.
    std::vector<Ref<Object>> groups;
    /// What the piece selected last carries.
    std::vector<Ref<Object>> childs;
    bool _lockToBorders = false;
    std::string _lockGroup;
};

}  // namespace quillory
