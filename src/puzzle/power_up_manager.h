/// The two tray tools: the edge filter, and the collect tool that tidies the board.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class Tile;

class PowerUpManager : public Component {
public:
    /// Where collected pieces fly to.
    Ref<Object> _collectionObject;
    Ref<Object> Blackout;

    /// While false, no piece can be picked up, turned or pulled from the tray.
    bool PowerUpAnimationCompleted() const { return _powerUpAnimationCompleted; }
    bool OnlyBorderTiles() const { return _onlyBorderTiles; }

    /// Toggles the edge filter, with a click.
    void ShowOnlyBorderTiles();
    void HideNonBorderTiles();
    void ShowAllTiles();

    /// Flies the loose pieces to the tray, then has the groups that stick out of the picture pulled back.
    void CollectNonConnectedTiles();
    /// Ends the collect tool wherever it has got to, and turns drags back on.
    void EndCollecting();

    void OnDestroy() override { EndCollecting(); }

private:
    void FlyToTray(Tile& tile, float delay);
    static void ResetScale(Tile& tile);
    void MarkPowerUpAnimationAsComplete();
    Task ResetCellsInInventory();
    Task ReturnConnectedPieces();

    bool _onlyBorderTiles = false;
    bool _powerUpAnimationCompleted = true;
    /// The flight is over and the pull-back may start.
    bool shouldStart = false;
};

}  // namespace quillory
