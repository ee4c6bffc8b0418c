#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/net_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

using support::Fault;
using support::Player;

const Leg DOWNLOAD("download", [](const Album& album) {
    support::LocalHost host;
    Player player({album.screen, host.Settings()});
    support::PressShop(player);
    player->Wait(1);

    host.Break("Woodland/images", Fault::Stalled);
    support::GetPack("woodland");
    support::GetPack("skies");
    player->Wait(0.7);
    album.Shoot(player, "running");

    player.Tap("Button - Cancel Download");
    player->Wait(0.7);
    album.Shoot(player, "cancel");
    player.TapText("NO");

    host.Mend();
    host.Break("Skies/images", Fault::Garbage, 1);
    player.WaitFor("Button - Retry Download");
    album.Shoot(player, "failure");

    player.Tap("Button - Retry Download");
    player.WaitFor("Button - Play Download");
    album.Shoot(player, "complete");

    host.Break("Indigo/images", Fault::Stalled);
    player.Tap("Button - Play Download");
    player->Wait(2);
    support::GetPack("indigo");
    player->Wait(0.7);
    album.Shoot(player, "collection");
});

}  // namespace
}  // namespace tour
