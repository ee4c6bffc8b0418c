/*
 * Visits two packs from the store in one session, photographing the first pack's page, then the
 * second's pictures, related packs and a download in progress.
 */
#include "support/local_host.h"
#include "support/pack_detail_steps.h"
#include "support/store_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace support;

constexpr double PICTURES_ARRIVE_SECONDS = 1.5;

const Leg PACK_DETAIL_LEG("detail", [](const Album& album) {
    LocalHost host;
    Player player({album.screen, host.Settings()});
    OpenStore(player);

    OpenPackDetail(player, "miniatures");
    player->Wait(PICTURES_ARRIVE_SECONDS);
    album.Shoot(player, "gift");
    LeavePackDetail(player);

    OpenPackDetail(player, "waterside");
    player->Wait(PICTURES_ARRIVE_SECONDS);
    album.Shoot(player, "pictures");
    ScrollToRelatedPacks(player);
    album.Shoot(player, "related");

    // The stall must be in place before GET is tapped, or the download could finish before its
    // progress is photographed.
    host.Break(".zip", Fault::Stalled);
    player.TapText("GET");
    player.WaitFor(PACK_DETAIL + "/Download/Progress");
    player->Wait(0.6);
    album.Shoot(player, "downloading");
    host.Mend();
});

}  // namespace
}  // namespace tour
