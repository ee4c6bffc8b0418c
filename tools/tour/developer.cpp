#include "support/developer_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "tour/tour.h"

namespace tour {
namespace {

const Leg DEVELOPER("developer", [](const Album& album) {
    const support::LocalHost host;
    platform::Settings settings = host.Settings();
    settings.insert({{"DEV_PANEL_SEQUENCE", "lllrrr"},
                     {"QL_DEV_URL", "https://old.example/1/functions/"},
                     {"QL_APP_KEY", "an application id"},
                     {"QL_REST_API_KEY", "a key for the calls"}});
    support::Player player({album.screen, settings});
    support::ReachHome(player);
    support::TapHiddenButtons(player, "lllrrr");
    album.Shoot(player, "panel");
});

}  // namespace
}  // namespace tour
