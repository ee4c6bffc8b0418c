/*
 * Cuts the picture into pieces over many frames and then opens the board for play. MapTiles keeps
 * the fitted picture and starts the task, which has CutPiece make each piece's texture, collider
 * and tray cell. If a mask fails, the puzzle is abandoned and FinishCutting does not run;
 * otherwise it builds the layers, shows the tray and tells the game.
 */
#include <algorithm>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle/board.h"
#include "puzzle/dev_tool_hooks.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/piece_cut.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/tile_handler.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"
#include "puzzle_screens/game_loading_progress.h"

namespace quillory {

namespace {

constexpr double SECONDS_PER_PIECE = 0.01;
/// From this many pieces on they are small, and are cut with a wider reach for the finger.
constexpr int FIRST_SMALL_COUNT = 288;
constexpr Vec2 SMALL_PIECE_REACH{1.6f, 1.6f};
constexpr int REPORTED_COUNT = 550;

/// The next launch then installs the built-in archives again.
void ClearInstallMark() {
    platform::Preferences& preferences = *platform::Device::Current().preferences;
    preferences.DeleteKey(QLConstants::LOAD_ASSET);
    preferences.Save();
}

}  // namespace

void Board::MapTiles(platform::Bitmap picture) {
    referenceTexture = FitPicture(dimensions, std::move(picture));
    StartTask(&Board::CutPicture);
}

Task Board::CutPicture() {
    // By then both frames have started and the margin is final.
    co_await NextFrame();
    // CutPiece deals each piece into the off-board stack, so the stacks must exist before the
    // loop.
    InitializeTilePositionsArray();
    Game().inventoryTiles->InitializeListView();
    // The tray stays hidden while its cells are added; FinishCutting shows it again.
    Game().inventoryTiles->Owner().SetActive(false);
    const Ref<QLGameLoadingProgress> bar =
        FindWithTag(QLGameLoadingProgress::TAG)->Get<QLGameLoadingProgress>();

    // The pace follows the clock, so a frame cuts every piece that has fallen due since the last.
    const double start = Time().now;
    // Piece `id` is cut no sooner than `id` hundredths of a second after the start, so 550 pieces
    // take at least 5.5 seconds. After a frame of 0.05 seconds about five are due at once.
    for (int id = 0; id < PieceCount(); ++id) {
        if (!CutPiece(TileAt(id))) {
            // The mark is cleared before the puzzle is abandoned, so the repair at the next launch
            // is already arranged by then.
            ClearInstallMark();
            Director().isPuzzleFileUnreadable = true;
            Game().AbandonPuzzle();
            co_return;
        }
        bar->UpdateProgress(id + 1, PieceCount(), "Cutting Pieces");
        while (Time().now < start + (id + 1) * SECONDS_PER_PIECE) co_await NextFrame();
    }
    bar->Owner().Destroy();
    FinishCutting();
}

bool Board::CutPiece(Tile& tile) {
    // Piece 7 of the large 42-piece board is "HD/42/7.png".
    const std::string file =
        fmt::format("{}/{}/{}.png", dimensions.isHD ? "HD" : "SD", PieceCount(), tile.id);
    const platform::Bitmap mask = Utility::RetriveReadableTexture(file);
    // Mask and piece texture are squares of the same side, 440 pixels on the large 42-piece board.
    // A mask of another size would not fit the cut.
    if (mask.width != dimensions.tileWidth || mask.height != dimensions.tileWidth) {
        LogError("~~~ The piece mask \"{}\" is missing or damaged; the next launch installs it again", file);
        return false;
    }
    const TexturePtr texture = Texture::From(CutPieceTexture(dimensions, tile.id, referenceTexture, mask));
    tile.image->SetTexture(texture);
    tile.image->SetNativeSize();

    // In cells, not pixels: at 288 pieces in HD a cell of 100 by 96 gives a collider of 160 by
    // 153.6.
    const Vec2 reach = PieceCount() >= FIRST_SMALL_COUNT ? SMALL_PIECE_REACH : PIECE_REACH;
    tile.Owner().Add<BoxCollider>(reach * Vec2(CellSize()));
    tile.Owner().Add<MousePositionShadow>(tile);
    tile.Owner().Add<QLTileHandler>(tile);

    tile.rotation = DrawRotation();
    // The cell is made with the piece's rotation, so that is drawn first; Deal then needs both.
    // Piece and cell share one texture.
    tile.cell = Game().inventoryTiles->AddCell(tile.rotation);
    tile.cell->refTile = tile;
    tile.cell->image->SetTexture(texture);
    Deal(tile);
    return true;
}

void Board::FinishCutting() {
    // Each piece has its own texture by now, so the whole picture can be let go.
    referenceTexture = {};
    // Must follow the last Deal, since every group is hung in a layer here.
    CreateAndAssignSortGroups();

    FBListViewController& tray = *Game().inventoryTiles;
    if (DevToolHooks::shuffle) tray.Shuffle();
    tray.SetScrollPositionAndSize();
    tray.Owner().SetActive(true);
    Director().isBackButtonEnabled = true;
    UnloadUnusedAssets();

    Game().OnMappingComplete();
    tray.RepositionCells();
    ReportPieceCounts();
}

// The two pairs are counted separately, one from the pieces and one from the active tray cells, so
// a piece that is in both places or in neither shows up. A fresh board of 42 with all its cells
// active gives "42 Board 0 42 Panel 42 0".
void Board::ReportPieceCounts() const {
    const auto onBoard =
        std::ranges::count_if(tiles, [](const Ref<Tile>& each) { return each->IsOnBoard(); });
    const auto inTray =
        std::ranges::count_if(tiles, [](const Ref<Tile>& each) { return each->cell->Owner().ActiveSelf(); });
    const std::string line = fmt::format("{} Board {} {} Panel {} {}", PieceCount(), onBoard,
                                         PieceCount() - onBoard, inTray, PieceCount() - inTray);
    if (PieceCount() == REPORTED_COUNT) QLAnalytics::PiecesCount(line);
    Log("{}", line);
}

}  // namespace quillory
