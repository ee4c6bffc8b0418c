#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace quillory;
using namespace support;

const Leg HOME("home", [](const Album& album) {
    constexpr double SLIDE_SECONDS = 7;
    Player player({album.screen});
    ReachHome(player);
    player->Wait(1.9);
    for (int picture = 1; picture <= 5; ++picture) {
        album.Shoot(player, "picture-" + std::to_string(picture));
        player->Wait(SLIDE_SECONDS);
    }
    player->Wait(SLIDE_SECONDS - 2.5);
    OpenSettings(player);
    album.Shoot(player, "settings");
    player->Back();
    AwaitHub(player);
    player->Back();
    player->Wait(1);
    album.Shoot(player, "quit");
    player->Back();
    player.Tap("Button - Like");
    player->Wait(1);
    album.Shoot(player, "no-store-page");
    player->Back();
    PressShop(player);
    player->Back();
    player->Wait(0.13);
    album.Shoot(player, "store-leaving");
});

const Leg PROFILE("profile", [](const Album& album) {
    const LocalHost host;
    Player player({album.screen, host.Settings()});
    PressPlay(player);
    Director().puzzleStates->MarkAsCompleted({QLPuzzleType::x42, "Blossom_0", false, 312});
    player->Wait(1);
    album.Shoot(player, "button");
    OpenProfile(player);
    album.Shoot(player, "panel");
    player->Back();
    AwaitHub(player);
    player->Back();
    player->Wait(2);
    DismissWhatsNew(player);
    album.Shoot(player, "button-over-store");
});

const Leg CONTINUE("continue", [](const Album& album) {
    Player player({album.screen});
    ReachHome(player);
    SaveGames("Wanderlust_0", {{QLPuzzleType::x42, false, false},
                               {QLPuzzleType::x143, true, true},
                               {QLPuzzleType::x550, true, false}});
    OpenContinuePopup(player);
    album.Shoot(player, "popup");
});

}  // namespace
}  // namespace tour
