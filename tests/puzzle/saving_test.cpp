/*
 * Checks that a game comes back as it was after being left, paused or killed, and that damaged or
 * older saves are dealt with on loading. Tests play through Player, end the session, and in some
 * cases alter the saved document before continuing. Such an edit has to come after the session's
 * own last save, which would overwrite it, and before the puzzle is continued, which reads it.
 */
#include <filesystem>

#include "board_checks.h"
#include "core/game_director.h"
#include "core/model/json.h"
#include "core/model/puzzle_states.h"
#include "core/model/saved_board.h"
#include "core/utility.h"
#include "puzzle_screens/timer.h"

namespace {

using namespace quillory;
using namespace support;

const std::string SAVED_FILE = "Wanderlust_0_42_snt";

QLGameStateModel ReadSaved(const std::string& file = SAVED_FILE) {
    return QLGameStateModel(JsonNode::ParseDocument(Utility::ReadDocument(file).value()));
}

void WriteSaved(const QLGameStateModel& saved) {
    Utility::WriteDocument(SAVED_FILE, saved.ToJsonNode().ToString());
}

TEST(SavedGame, KeepsAGroupWhereItLastRestedWhateverIsHappeningToIt) {
    const std::pair<const char*, void (*)(Player&)> moments[]{
        {"held",
         [](Player& player) {
             Hold(player, 17, {400, 300});
         }},
        {"snapping",
         [](Player& player) {
             player.Drag(PiecePoint(17), {400, 300});
         }},
        {"turning", [](Player& player) { player->Tap(PiecePoint(17)); }},
        {"beside a piece fresh from the tray",
         [](Player& player) {
             // Piece 3 has not yet rested on the board, so it must be absent from the groups after
             // the relaunch.
             Hold(player, 3, {400, 300});
         }},
    };
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    PlaceAtHome(player, {16, 17, 24});
    for (const auto& [moment, bringAbout] : moments) {
        bringAbout(player);
        RelaunchAndContinue(player, WITH_ROTATION);
        EXPECT_EQ(Groups(), (GroupList{{16, 17, 24}})) << moment;
        EXPECT_TRUE(IsAt(PiecePoint(24), CellPoint({3, 3}))) << moment;
        EXPECT_TRUE(BoardIsSound()) << moment;
    }
    EXPECT_EQ(player.Count("sound", "puzzle_pieces_movement"), 0);
}

TEST(SavedGame, IsWrittenEveryMinuteWithItsTimeAndNotWhileThePictureIsCut) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {8});
    // Long enough for the save made each minute. The kill that follows gives no pause or leave, so
    // this is the save that the test finds.
    player->Wait(60);
    player.KillAndRelaunch();
    RequestPuzzle(player, {}, true);
    player->Wait(0.2);
    // The board is still being prepared 0.2 seconds after the request; saving now must leave the
    // earlier document as it was.
    Director().SaveGameState();

    const QLGameStateModel saved = ReadSaved();
    EXPECT_NEAR(saved.TimeSpent, 60, 0.1);
    ASSERT_THAT(saved.TileGroups, testing::SizeIs(42));
    // Piece 8 lies in column 1, row 1. With one margin cell on each side a row has nine cells, so
    // the index is 2 * 9 + 2 = 20.
    EXPECT_EQ(saved.TileGroups[8].Tiles.at(0).CurrentIndex, 20);
    AwaitBoard(player);
    EXPECT_NEAR(Game().timer->TimeElapsed, 61, 0.2);
    EXPECT_FALSE(Player::Sees("00:01:01"));
}

TEST(SavedGame, CarriesTheTimerOnWithoutThePauses) {
    Player player;
    StartPuzzle(player, {.timerEnabled = true});
    player->Wait(4.2);
    Game().timer->Pause();
    // If the pause counted, the clock would be past 36 seconds instead of showing 7.
    player->Wait(30);
    Game().timer->Resume();
    player->Wait(2);
    EXPECT_TRUE(Player::Sees("00:00:07"));
    RelaunchAndContinue(player, {.timerEnabled = true});
    EXPECT_TRUE(Player::Sees("00:00:08"));
}

TEST(SavedGame, FromAScreenWithAnotherMarginJoinsAndLiesWithinReach) {
    const PuzzleChoice choice{QLPuzzleType::x550};
    Player player({WIDE_TABLET});
    StartPuzzle(player, choice);
    PlaceAtHome(player, {130});
    // Five columns left of the picture is within reach on the wide screen but not on the one used
    // next, where the pair has to be pulled in until 300 lies in column 0.
    Place(player, 300, {-5, 9});
    Place(player, 301, {-4, 9});
    player.setup.screen = TABLET;
    RelaunchAndContinue(player, choice);

    EXPECT_TRUE(BoardIsSound());
    EXPECT_TRUE(IsAt(PiecePoint(300), CellPoint({0, 9})));
    PlaceAtHome(player, {131});
    EXPECT_EQ(Groups(), (GroupList{{130, 131}, {300, 301}}));
}

TEST(SavedGame, ThatIsDamagedIsKeptAsideAndTheGameStartsFresh) {
    using Saved = QLGameStateModel;
    // Each entry spoils one thing in an otherwise sound save. A quarter turn is damage here
    // because this puzzle is played without rotation, so the player could not undo it. The shape
    // entry puts 9 half a cell, 128 of 256, too close to 8. The entry without a function has its
    // text cut to 500 characters instead.
    const std::pair<const char*, void (*)(Saved&)> damages[]{
        {"id too high", [](Saved& s) { s.TileGroups[20].Tiles[0].Id = 42; }},
        {"id negative", [](Saved& s) { s.TileGroups[20].Tiles[0].Id = -1; }},
        {"piece twice", [](Saved& s) { s.TileGroups[21] = s.TileGroups[20]; }},
        {"other group", [](Saved& s) { s.TileGroups[20].Tiles[0].GroupId = 8; }},
        {"group number", [](Saved& s) { s.TileGroups[20].Id = s.TileGroups[20].Tiles[0].GroupId = 99; }},
        {"turned for good", [](Saved& s) { s.TileGroups[20].Tiles[0].Rotation = 1; }},
        {"position", [](Saved& s) { s.TileGroups[20].Tiles[0].Position.x = 1e30f; }},
        {"time", [](Saved& s) { s.TimeSpent = -5; }},
        {"smaller board's shape", [](Saved& s) { s.TileGroups[8].Tiles[1].Position.x -= 128; }},
        {"cut short", nullptr},
    };
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {8, 9, 20});
    Leave(player);
    const Saved sound = ReadSaved();
    for (const auto& [name, damage] : damages) {
        // A fresh copy for each round, so that damages do not add up.
        Saved saved = sound;
        if (damage) damage(saved);
        const std::string text = saved.ToJsonNode().ToString().substr(0, damage ? std::string::npos : 500);
        Utility::WriteDocument(SAVED_FILE, text);
        ContinuePuzzle(player);

        EXPECT_THAT(TrayPieces(), testing::SizeIs(42)) << name;
        EXPECT_EQ(Progress(), 1) << name;
        EXPECT_EQ(Utility::ReadDocument(SAVED_FILE + ".damaged"), text) << name;
        Leave(player);
    }
    // With no document at all, the game must start fresh as well.
    std::filesystem::remove(player.File(SAVED_FILE));
    ContinuePuzzle(player);
    EXPECT_THAT(TrayPieces(), testing::SizeIs(42));
}

TEST(SavedGame, SetsTheProgressCounterByTheBoard) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {8, 9});
    player->Pause();
    const QLGameStateModel earlier = ReadSaved();
    player->Resume();
    PlaceAtHome(player, {10, 11, 12});
    Leave(player);
    // Puts back the save with two joined pieces after five had been joined, so a counter
    // remembered from the later session would show 5.
    WriteSaved(earlier);

    ContinuePuzzle(player);
    EXPECT_EQ(Progress(), 2);
}

/// Turned groups lie off the centres of cells once they have joined; those of earlier saves lie on the
/// centres of cells of a turned shape, and are filed in those cells.
TEST(SavedGame, KeepsTurnedGroupsWhereTheyLay) {
    const PuzzleChoice choice{QLPuzzleType::x550, true};
    const std::string file = "Wanderlust_0_550_rnt";
    Player player;
    StartPuzzle(player, choice);
    for (const auto& [id, cell] : {std::pair{100, Cell{5, 5}}, {101, Cell{5, 4}}, {300, Cell{10, 12}}}) {
        Place(player, id, {12, 3});
        TurnTo(player, id, 1);
        Place(player, id, cell);
    }
    ASSERT_EQ(Groups(), (GroupList{{100, 101}, {300}}));
    const Vec2 lower = Piece(101).Position();
    // Makes sure that the case is the intended one: turned neighbours lie 72 apart vertically,
    // while the rows of the plain grid are 69 high, so the two cannot both lie on cell centres.
    ASSERT_NE(lower, TheBoard().CentreOf(TheBoard().CellUnder(lower)));
    const int turnedCell = TheBoard().IndexOf({10, 12});
    Leave(player);
    QLGameStateModel saved = ReadSaved(file);
    // Turned cells are 69 wide and 72 high, the plain ones 72 by 69. The centre of turned cell
    // {10, 12} is therefore {724, 900}.
    const Vec2 onTheTurnedGrid{10 * 69 + 34, 12 * 72 + 36};
    for (QLGameStateTileGroupModel& group : saved.TileGroups) {
        for (QLGameStateTileModel& piece : group.Tiles) {
            if (piece.Id != 300) continue;
            piece.Position = glm::vec3(onTheTurnedGrid, piece.Position.z);
            piece.CurrentIndex = turnedCell;
        }
    }
    Utility::WriteDocument(file, saved.ToJsonNode().ToString());

    ContinuePuzzle(player, choice);
    EXPECT_EQ(Groups(), (GroupList{{100, 101}, {300}}));
    EXPECT_EQ(Piece(101).Position(), lower);
    EXPECT_EQ(Piece(300).Position(), onTheTurnedGrid);
    // The piece keeps its position but is filed anew in the plain grid: 724 / 72 gives column 10,
    // and 900 / 69 is just over 13, so row 13 replaces the saved 12.
    EXPECT_EQ(Piece(300).currentIndex, TheBoard().IndexOf({10, 13}));
    EXPECT_TRUE(BoardIsSound());
}

TEST(SavedGame, ThatIsAlreadyWholeIsWon) {
    Player player;
    StartPuzzle(player);
    Leave(player);
    QLGameStateModel whole;
    auto& pieces = whole.TileGroups.emplace_back(0, std::vector<QLGameStateTileModel>{}).Tiles;
    for (int id = 0; id < 42; ++id) {
        // Cells are 256 square and positions are centres, so piece 8 goes to {384, 384}. Loading
        // this board must record the win without a further move.
        pieces.emplace_back(id, id, 0, glm::vec3(id % 7 * 256 + 128, id / 7 * 256 + 128, 0), 0, true);
    }
    WriteSaved(whole);

    ContinuePuzzle(player);
    EXPECT_THAT(QLPuzzleStatesModel::Load()->puzzlesCompleted, testing::SizeIs(1));
}

}  // namespace
