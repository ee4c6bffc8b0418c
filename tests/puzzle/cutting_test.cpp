/*
 * Follows a puzzle from the player's choice through loading and cutting to the tray, and back to
 * the menus when something is amiss. Most tests start a puzzle with the shared steps, then look at
 * the screen, the log, the tray or the saved documents. The failure tests also show that an
 * earlier saved game can still be continued.
 */
#include <filesystem>
#include <optional>

#include "app/dev_tool.h"
#include "board_checks.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/utility.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace {

using namespace quillory;
using namespace support;

TEST(Cutting, KeepsItsPaceAtAnyFrameRateAndIgnoresTheBackKey) {
    Player player;
    RequestPuzzle(player, {QLPuzzleType::x550});
    const double start = Time().now;
    player->Wait(1);
    player->Back();
    EXPECT_TRUE(Player::Sees("Loading Image"));
    player->Wait(1.5);
    EXPECT_TRUE(Player::Sees("Cutting Pieces"));
    while (!Game().isGameLoaded) player->app.Update(0.2);

    // The first 2.5 seconds pass through Wait and the rest in coarse steps of 0.2, yet the total
    // must come out the same.
    EXPECT_NEAR(Time().now - start, 5.6, 0.15);
    EXPECT_FALSE(Player::Has("Game Loading"));
    // The back key pressed after the first second must not have left its question waiting behind
    // the loading screen.
    EXPECT_FALSE(Player::Sees(QLConstants::LEAVE_GAME_MESSAGE));
    EXPECT_TRUE(player.Logged("550 Board 0 550 Panel 550 0"));
    EXPECT_EQ(player.Count("sound", "puzzle_pieces_movement"), 1);
    EXPECT_NE(TrayPieces(), Ids(0, 549));
}

TEST(Cutting, LeavesTheTrayInOrderWhenShufflingIsOff) {
    Player player;
    DevTool::shuffle = false;
    StartPuzzle(player);
    EXPECT_EQ(TrayPieces(), Ids(0, 41));
}

TEST(Cutting, AMissingMaskOrPictureLeadsBackToTheMenusAndSparesTheSavedGame) {
    struct Case {
        std::string file;
        /// None removes it.
        std::optional<std::string> bytes;
    };
    // Two of the damaged files begin with the proper signature of a PNG or JPEG, so a look at the
    // first bytes isn't enough and the failure comes only in decoding. The plain text fails on its
    // signature already.
    const Case cases[] = {{"HD/42/17.png", std::nullopt},
                          {"HD/42/0.png", "\x89PNG\r\n\x1A\n a mask cut short"},
                          {PICTURE_FILE, std::nullopt},
                          {PICTURE_FILE, "Hello, world!"},
                          {PICTURE_FILE, "\xFF\xD8\xFF\xE0 a JPEG cut short"}};
    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file + " " + bytes.value_or("removed"));
        Player player;
        StartPuzzle(player);
        PlaceAtHome(player, {0, 1});
        Leave(player);
        // Read after leaving and before the damage, as the state that the failed attempts below
        // must not alter.
        const auto saved = Utility::ReadDocument("Wanderlust_0_42_snt");
        const auto progress = Utility::ReadDocument("puzzleStates");
        if (bytes) {
            platform::ReplaceFile(player.File(file), *bytes);
        } else {
            std::filesystem::remove(player.File(file));
        }

        // Asks to continue the saved game, so the damaged file is met while a save is at stake.
        RequestPuzzle(player, {}, true);
        player.WaitFor("/Canvas - Collection");
        const bool isPicture = file == PICTURE_FILE;
        const auto dismissPopup = [&] {
            player.WaitUntil("the popup", [] { return Player::Sees(QLConstants::GENERIC_FAILURE); });
            player.TapText(QLConstants::OK_TEXT);
            player.WaitUntil("the popup to go", [] { return !Player::Sees(QLConstants::GENERIC_FAILURE); });
        };
        dismissPopup();
        if (isPicture) {
            // Begun afresh, on another board, it leaves nothing behind either.
            RequestPuzzle(player, {.puzzleType = QLPuzzleType::x72});
            dismissPopup();
        }
        // Pausing saves, so a wrong state left in memory would reach the disk before the checks
        // below.
        player->Pause();

        EXPECT_TRUE(player.Logged(file));
        EXPECT_TRUE(Director().isBackButtonEnabled);
        EXPECT_EQ(Utility::ReadDocument("Wanderlust_0_42_snt"), saved);
        EXPECT_EQ(Utility::ReadDocument("puzzleStates"), progress);
        EXPECT_TRUE(platform::IsFile(player.File("Wanderlust_0_42_snt")));
        EXPECT_FALSE(platform::IsFile(player.File("Wanderlust_0_72_snt")));
        // The key is expected only when the picture was to blame; a bad mask must not leave it
        // behind.
        EXPECT_EQ(player->device.preferences->HasKey(QLConstants::LOAD_ASSET), isPicture);

        if (isPicture) continue;
        // After a bad mask the saved game must still open, with pieces 0 and 1 joined as they were
        // left.
        RelaunchAndContinue(player);
        EXPECT_EQ(Groups(), (GroupList{{0, 1}}));
    }
}

TEST(Cutting, APictureOfAnotherSizeIsScaledAndCropped) {
    Player player;
    player.WaitFor("/Canvas - Collection");
    platform::Bitmap picture(400, 100, {200, 0, 0, 255});
    // Paints columns 130 to 269 blue and leaves red on both sides. A crop from the middle up to
    // 140 columns wide shows only blue, while squeezing the whole picture in would bring red to
    // the edges.
    for (int y = 0; y < 100; ++y) std::fill_n(&picture.At(130, y), 140, platform::Pixel{0, 0, 200, 255});
    Utility::SaveTextureToFile(picture, PICTURE_FILE);
    StartPuzzle(player);
    PlaceAtHome(player, {0, 6});

    const platform::Bitmap screen = player->Capture();
    for (const int id : {0, 6}) {
        const Cell at = PiecePoint(id);
        EXPECT_NEAR(screen.At(at.x, at.y).b, 200, 4);
        EXPECT_NEAR(screen.At(at.x, at.y).r, 0, 4);
    }
}

TEST(Cutting, AChoiceThatDisagreesWithTheProgressLeadsBackToTheMenus) {
    Player player;
    // Asks to continue when nothing has been saved, which must end in the menus.
    RequestPuzzle(player, {}, true);
    player.WaitFor("/Canvas - Collection");
    StartPuzzle(player);
    PlaceAtHome(player, {0});
    Leave(player);

    // The opposite mismatch: a fresh start although there is progress. It must not touch the save,
    // so piece 0 is still in place when the game is continued.
    RequestPuzzle(player, {}, false);
    player.WaitFor("/Canvas - Collection");
    ContinuePuzzle(player);
    EXPECT_EQ(Groups(), (GroupList{{0}}));
}

}  // namespace
