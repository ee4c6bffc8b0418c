/*
 * Plays puzzles to the end and checks what follows: the panel with its time, sharing, the saved
 * win, a restart and the request for a review. The fixture starts a timed game, Win() finishes it
 * and waits for the panel, and the tests go on from there mostly by taps. Results are read from
 * the screen, the stored puzzle states, the preferences and the simulated device, whose
 * permissions and gallery a test can also set.
 */
#include <filesystem>

#include "core/constants.h"
#include "core/model/configuration.h"
#include "core/model/pack.h"
#include "core/model/puzzle_states.h"
#include "core/music_panel.h"
#include "core/popup_controller.h"
#include "engine/render/draw_order.h"
#include "menus/hub/profile_view_controller.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "playing.h"
#include "puzzle_screens/completion_animation_controller.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using namespace support;
using namespace QLConstants;
using Permission = platform::Sharing::Permission;
using platform::Prefs;

class WinnerPanel : public Playing {
protected:
    void Win() {
        Solve(player);
        AwaitWinnerPanel(player);
    }
    void Restart() {
        ChooseInPauseMenu(player, "RESTART");
        AnswerWith(player, "YES");
    }
    void SaveAndExpect(const std::string& message) {
        player.Tap("Button - Save");
        player.WaitUntil(
            message, [&] { return Player::Sees(message); }, 3);
        // The OK closes the message, so that several saves can follow one another.
        AnswerWith(player, "OK");
    }
    std::vector<std::string> Gallery() const {
        std::vector<std::string> names;
        // Given an error code, the iterator for a missing folder is an end iterator instead of an
        // exception, so no folder reads as an empty gallery.
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::directory_iterator(player->device.GalleryFolder(), missing)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

/// Where the graphics of an object and of everything within it come in the drawing order.
std::vector<std::ptrdiff_t> DrawnAt(const Object& object) {
    // The placements come in drawing order, and from each graphic the loop climbs through the
    // parents until it meets the object. The positions therefore ascend: front() is the first
    // drawn and back() the last. An object with nothing drawn gives an empty list, on which
    // neither may be called.
    std::vector<engine::Placement> placements;
    engine::PlaceGraphics(placements);
    std::vector<std::ptrdiff_t> positions;
    for (std::ptrdiff_t i = 0; i < std::ssize(placements); ++i) {
        for (const Object* each = &placements[i].graphic->Owner(); each; each = each->Parent()) {
            if (each == &object) {
                positions.push_back(i);
                break;
            }
        }
    }
    return positions;
}

TEST_F(WinnerPanel, ItsConfettiFliesBehindItsTitleAndBehindAPopup) {
    // Win() would wait for the whole panel, and the confetti is to be looked at before that.
    Solve(player);
    const Object& panel = player.WaitFor(WINNER_PANEL);
    const Object& confetti = *panel.FindChild("Confetti");
    player.WaitUntil("the confetti", [&] { return confetti.ActiveInHierarchy(); });
    ASSERT_FALSE(DrawnAt(confetti).empty());
    // The last piece of confetti comes before the first part of the title, so no piece can cover
    // it.
    EXPECT_LT(DrawnAt(confetti).back(), DrawnAt(*panel.FindChild("Headline")).front());

    AwaitWinnerPanel(player);
    player.Tap("Button - Share");
    player.Tap("Button - Save");
    const Object& popup = player.WaitFor(QLPopupController::POPUP_TEMPLATE);
    EXPECT_LT(DrawnAt(confetti).back(), DrawnAt(popup).front());
}

TEST_F(WinnerPanel, ShowsTheTimeAndLeavesWithTheWinSaved) {
    Win();
    // The clock must have stopped, or the label and the timer would drift apart before the next
    // line compares them.
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(FindObject("Frame/Time/Label")->Require<Text>().GetText(), Game().timer->GetFormatedTime());
    EXPECT_EQ(player.Count("sound", "puzzle_completion2"), 1);
    EXPECT_EQ(player.Count("sound", "puzzle_completion4"), 1);

    player.TapText("CONTINUE");
    EXPECT_EQ(ActiveSceneName(), EMPTY_SCENE_1);
    EXPECT_EQ(QLPuzzleStatesModel::Load()->puzzlesCompleted.size(), 1u);
}

TEST_F(WinnerPanel, ShowsTheTimeOnRecordAsTheProfileDoes) {
    Win();
    // Kept as a copy, because the label goes away with the scene at CONTINUE.
    const std::string shown = FindObject("Frame/Time/Label")->Require<Text>().GetText();
    // The win must be stored while the panel is still up, before CONTINUE is tapped.
    const auto stored = QLPuzzleStatesModel::Load();
    ASSERT_EQ(stored->puzzlesCompleted.size(), 1u);
    EXPECT_EQ(shown, Timer::GetTime(stored->puzzlesCompleted.front().timeSpent));

    player.TapText("CONTINUE");
    FrontCell(player);
    OpenProfile(player);
    EXPECT_EQ(FindComponent<QLProfileViewController>()->_fastestTimeToCompletePuzzle->GetText(), shown);
}

TEST_F(WinnerPanel, AnUntimedWinShowsNoTimeAndExitKeepsIt) {
    // The fixture's timed game is left unfinished, and must not add to the completed puzzles
    // counted below.
    ChooseInPauseMenu(player, "EXIT");
    StartPuzzle(player, {QLPuzzleType::x42, false, false});
    Win();
    EXPECT_FALSE(Player::Has("Frame/Time"));

    ChooseInPauseMenu(player, "EXIT");
    const auto stored = QLPuzzleStatesModel::Load();
    EXPECT_EQ(stored->puzzlesCompleted.size(), 1u);
    EXPECT_FALSE(stored->GetProgressModel(PICTURE_ID)->IsPuzzleInProgress(QLPuzzleType::x42, false, false));
}

TEST_F(WinnerPanel, OnlyASaveThatWorkedCounts) {
    Win();
    player.Tap("Button - Share");
    // A request that itself ends in ShouldAsk brings no message. The check goes on saying
    // ShouldAsk for the rest of the test, so the later saves turn on the answer to the request.
    player->device.permissionWhenChecked = player->device.permissionWhenRequested = Permission::ShouldAsk;
    player.Tap("Button - Save");
    player->Wait(1);
    EXPECT_FALSE(Player::Sees("library"));

    player->device.permissionWhenRequested = Permission::Denied;
    SaveAndExpect(PHOTO_LIBRARY_FAILED);
    player->device.permissionWhenRequested = Permission::Granted;
    // Permission alone is not enough: now the gallery fails instead.
    player->device.galleryWorks = false;
    SaveAndExpect(PHOTO_LIBRARY_FAILED);
    EXPECT_TRUE(Gallery().empty());

    player->device.galleryWorks = true;
    // The failed saves left no mark, so this one counts as the first. The next finds the picture
    // already there.
    SaveAndExpect(PHOTO_LIBRARY_SUCCESS);
    SaveAndExpect(PHOTO_LIBRARY_ALREADY_EXIST);
    const std::string name = "WanderlustWanderlust_0.jpg";
    EXPECT_EQ(Gallery(), std::vector{name});
    EXPECT_EQ(platform::ReadFile(player->device.GalleryFolder() + "/" + name),
              platform::ReadFile(player.File(PICTURE_FILE)));

    player.Tap("Button - Mail");
    EXPECT_EQ(player.Count("mail", GAME_TITLE), 1);
    // back() is the latest journal entry, so the mail must be the last thing the device recorded.
    EXPECT_EQ(player->device.journal.back().details.at(0).second, player.File(PICTURE_FILE));
}

TEST_F(WinnerPanel, CatalogueTextNeitherLeavesTheGalleryNorReplacesAPicture) {
    Win();
    // The test above saved WanderlustWanderlust_0.jpg. With this SubCatName the first part becomes
    // _up_, and a file is put under that very name beforehand.
    Director().currentSubcategory->SubCatName = "../up/";
    const std::string taken = player->device.GalleryFolder() + "/_up_Wanderlust_0.jpg";
    platform::ReplaceFile(taken, "another picture");

    player.Tap("Button - Share");
    SaveAndExpect(PHOTO_LIBRARY_SUCCESS);

    // Two files mean that the new picture took a free name and still landed in the gallery folder.
    EXPECT_EQ(Gallery().size(), 2u);
    EXPECT_EQ(platform::ReadFile(taken), "another picture");
}

TEST_F(WinnerPanel, ARestartBringsBackTheEyeMenuAndTheMusic) {
    const AudioSource& music = *FindComponent<MusicPanelController>()->MusicSource;
    Solve(player);
    player->Wait(0.6);
    // Touches the button's place while the completion is running, when the menu must not open.
    player->Tap(CentreOf(*FindObject("Button - Eye Menu")));
    EXPECT_FALSE(Player::Has("Eye Menu"));
    AwaitWinnerPanel(player);
    EXPECT_EQ(music.Volume(), 0);

    Restart();

    EXPECT_FALSE(Player::Has(WINNER_PANEL));
    EXPECT_EQ(music.Volume(), 1);
    OpenEyeMenu(player);
    EXPECT_TRUE(Player::Has("Eye Menu"));
}

TEST_F(WinnerPanel, TheFifthWinAsksForAReviewAndYesOpensTheStore) {
    QLConfigurationModel::showReviewPopup = true;
    QLConfigurationModel::storeLink = "https://example.com/store";
    // Starting from 3, the first win makes four, and the one after the restart makes five.
    Prefs().SetInt(GAMES_COMPLETED_BEFORE_REVIEW, 3);
    Win();
    EXPECT_FALSE(Player::Sees(RATE_US_TITLE));

    Restart();
    Win();
    AnswerWith(player, "YES");

    EXPECT_EQ(player.Count("url", QLConfigurationModel::storeLink), 1);
    EXPECT_GT(player.Count("analytics", "ReviewPopupOKButtonTap"), 0);
    // After a relaunch the two values below must come from what was saved.
    player.KillAndRelaunch();
    EXPECT_EQ(Prefs().GetInt(REVIEW_STATUS), 1);
    EXPECT_EQ(Prefs().GetInt(GAMES_COMPLETED_BEFORE_REVIEW), 0);
}

TEST_F(WinnerPanel, TheReviewPromptComesOnlyWhenItIsDue) {
    struct Case {
        bool switchedOn;
        int status, days, wins;
        bool asks;
        int winsAfter;
    };
    // One win brings up the controller. The cases then call its check directly and set the
    // preferences themselves.
    Win();
    // When switched off, or already answered (1 for yes, -1 for no), the check neither asks nor
    // counts the win. With status 0, two days and 3 wins are too few, and the win is counted,
    // making 4. Three active days are enough by themselves, and the wins stay at 1. That case
    // stands last because its popup remains open for the answer after the loop.
    for (const Case& each :
         {Case{false, 0, 9, 9, false, 9}, Case{true, 1, 9, 9, false, 9}, Case{true, -1, 9, 9, false, 9},
          Case{true, 0, 2, 3, false, 4}, Case{true, 0, 3, 1, true, 1}}) {
        QLConfigurationModel::showReviewPopup = each.switchedOn;
        Prefs().SetInt(REVIEW_STATUS, each.status);
        Prefs().SetInt(ACTIVE_DAYS_BEFORE_REVIEW, each.days);
        Prefs().SetInt(GAMES_COMPLETED_BEFORE_REVIEW, each.wins);

        FindComponent<CompletionAnimationController>()->CheckReviewPopupAppearence();
        player->Wait(1);

        EXPECT_EQ(Player::Sees(RATE_US_TITLE), each.asks);
        EXPECT_EQ(Prefs().GetInt(GAMES_COMPLETED_BEFORE_REVIEW), each.winsAfter);
    }
    AnswerWith(player, "NO");
    EXPECT_EQ(Prefs().GetInt(REVIEW_STATUS), -1);
    EXPECT_EQ(Prefs().GetInt(ACTIVE_DAYS_BEFORE_REVIEW), 0);
}

}  // namespace
}  // namespace quillory
