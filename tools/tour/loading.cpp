#include "tour/tour.h"

namespace tour {
namespace {

const Leg LOADING("loading", [](const Album& album) {
    support::Player player({album.screen});
    player->Frame();
    album.Shoot(player, "screen");
});

}  // namespace
}  // namespace tour
