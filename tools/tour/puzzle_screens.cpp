/*
 * Plays one puzzle from set-up to win in a single session and photographs the screens met on the
 * way. Each helper starts from where the one before it left the app, so their order matters: the
 * menus need a board in play, and the win comes last. The player and the album are handed from
 * step to step, and the state of the game lives in the running app.
 */
#include "core/constants.h"
#include "platform/preferences.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace support;

void SetUpPuzzle(Player& player, const Album& album) {
    OpenCollection(player);
    ChoosePicture(player, 0);
    AwaitHub(player);
    player.Tap("Timer/Toggles/Toggle - ON");
    player.Tap("Rotation/Toggles/Toggle - OFF");
    album.Shoot(player, "set-up");
    player.TapText("NEW");
    AwaitBoard(player);
    player->Wait(1.3);
    album.Shoot(player, "hint");
    player->Wait(14);
}

void VisitEyeMenu(Player& player, const Album& album) {
    OpenEyeMenu(player);
    album.Shoot(player, "eye-menu");
    player.TapText("PREVIEW");
    player->Wait(0.5);
    album.Shoot(player, "preview");
    player.Tap("Button - Close Preview");
}

void VisitPauseMenu(Player& player, const Album& album) {
    OpenPauseMenu(player);
    album.Shoot(player, "pause");
    player.TapText("MUSIC");
    player.TapText("Accordion");
    album.Shoot(player, "music");
    player.Tap("Panel - Music/Button - Close");

    // The music panel is closed by now, so the pause menu is opened afresh for the backgrounds.
    ChooseInPauseMenu(player, "BACKGROUND");
    // The strip opens on the picture on the table, which is its last.
    const Vec2 strip = CentreOf(player.WaitFor("Panel - Background/Backgrounds"));
    // A third of the width to either side of the centre: on a screen 1024 wide the drag runs about
    // 341 left of it to 341 right, pulling earlier pictures into view so that one of them can be
    // tapped.
    const Vec2 reach{static_cast<float>(album.screen.width) / 3, 0};
    player.Drag(strip - reach, strip + reach);
    player.Tap("Backgrounds/Content/3");
    player.Tap("Swatch - #FFE2B0");
    album.Shoot(player, "backgrounds");
    player.Tap("Panel - Background/Button - Close");
}

void DeclineNewPack(Player& player, const Album& album) {
    player->Push("indigo");
    player->Wait(1);
    album.Shoot(player, "new-pack-prompt");
    // Refusing closes the matter, so the tour goes on with the same puzzle.
    AnswerWith(player, "Not now");
}

void LeaveAndContinue(Player& player, const Album& album) {
    ChooseInPauseMenu(player, "EXIT");
    // Picture 0 is the one SetUpPuzzle began, so the hub has a game to continue.
    ChoosePicture(player, 0);
    AwaitHub(player);
    album.Shoot(player, "set-up-continue");
    player.TapText("CONTINUE");
    AwaitBoard(player);
}

void Win(Player& player, const Album& album) {
    Solve(player);
    player.WaitFor(WINNER_PANEL);
    // Counted from the panel's first appearance, to catch it before AwaitWinnerPanel sees it
    // settled.
    player->Wait(1.2);
    album.Shoot(player, "winner-arriving");
    AwaitWinnerPanel(player);
    player->Wait(0.6);
    album.Shoot(player, "review-prompt");
    // The prompt is answered before the winner panel's own button is tapped.
    AnswerWith(player, "NO");
    player.Tap("Button - Share");
    player->Wait(0.5);
    album.Shoot(player, "winner");
}

const Leg PUZZLE_SCREENS("puzzle-screens", [](const Album& album) {
    LocalHost host;
    // Set before the player is made from the host's settings.
    host.Configure("showReviewPopup", "true");
    Player player({album.screen, host.Settings()});
    SetUpPuzzle(player, album);
    SolveUntil(player, 26);
    VisitEyeMenu(player, album);
    VisitPauseMenu(player, album);
    DeclineNewPack(player, album);
    LeaveAndContinue(player, album);
    // With so many wins behind it, this one brings the review prompt.
    platform::Prefs().SetInt(quillory::QLConstants::GAMES_COMPLETED_BEFORE_REVIEW, 4);
    Win(player, album);
});

}  // namespace
}  // namespace tour
