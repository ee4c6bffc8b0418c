#include "platform/preferences.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace support;

PlayerSetup PastTheHint(const Album& album) {
    return {.screen = album.screen, .prepare = [](platform::HeadlessDevice& device) {
                device.preferences->SetInt("IsPinchZoomTutorialShown", 1);
            }};
}

const Leg BOARD("board", [](const Album& album) {
    Player player(PastTheHint(album));
    RequestPuzzle(player, {QLPuzzleType::x42, true, true});
    player->Wait(0.25);
    album.Shoot(player, "cutting");
    AwaitBoard(player);
    SolveUntil(player, 18);
    Place(player, TrayPieces().front(), {3, 2});
    const Vec2 trayEdge = FindInTray(player, TrayPieces()[3]) - Vec2{album.screen.height / 8, 0};
    Hold(player, TrayPieces()[3], trayEdge);
    album.Shoot(player, "holding");
});

const Leg LARGE_BOARD("large-board", [](const Album& album) {
    Player player(PastTheHint(album));
    StartPuzzle(player, {QLPuzzleType::x550});
    SolveUntil(player, 120);
    for (int notch = 0; notch < 6; ++notch) player->Wheel(CellPoint({18, 17}), 1);
    player->Wait(1);
    album.Shoot(player, "zoomed");
    for (int notch = 0; notch < 14; ++notch) player->Wheel(CellPoint({12, 11}), -1);
    player->Wait(1);
    Solve(player);
    player->Wait(1);
    album.Shoot(player, "celebration");
});

const Leg EDGES("edges", [](const Album& album) {
    Player player(PastTheHint(album));
    StartPuzzle(player, {QLPuzzleType::x42});
    ChooseInEyeMenu(player, "EDGES");
    album.Shoot(player, "filtered");
    // With the filter on, the tray holds only the edge pieces.
    Solve(player);
    player->Wait(1);
    album.Shoot(player, "placed");
});

void ShootChooser(const Album& album, const PlayerSetup& setup, const std::string& name) {
    Player player(setup);
    StartPuzzle(player, {QLPuzzleType::x42});
    player->Wait(2);
    ChooseInPauseMenu(player, "BACKGROUND");
    album.Shoot(player, name);
}

const Leg TABLE("table", [](const Album& album) {
    ShootChooser(album, PastTheHint(album), "wood");
    PlayerSetup walnut = PastTheHint(album);
    walnut.prepare = [](platform::HeadlessDevice& device) {
        device.preferences->SetInt("IsPinchZoomTutorialShown", 1);
        device.preferences->SetString("background", "8");
        device.preferences->SetString("backgroundColor", "#A9CBEE");
    };
    ShootChooser(album, walnut, "stored");
});

}  // namespace
}  // namespace tour
