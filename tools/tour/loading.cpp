/*
 * Photographs the loading screen while the metadata is stalled, then relaunches the same player to
 * photograph the update popup.
 */
#include "support/local_host.h"
#include "tour/tour.h"

namespace tour {
namespace {

const Leg LOADING("loading", [](const Album& album) {
    support::LocalHost host;
    host.Break("Metadata", support::Fault::Stalled);
    support::Player player({album.screen, host.Settings()});
    player.WaitFor("Canvas - Loading/Tip");
    album.Shoot(player, "screen");

    // Both settings go in before the relaunch that brings the popup.
    host.Configure("isShowUpdatePopup", "true");
    host.Configure("buildVersionAndroid", "2");
    player.KillAndRelaunch();
    player.WaitFor("General - Popup");
    player->Wait(0.7);
    album.Shoot(player, "update");
});

}  // namespace
}  // namespace tour
