/*
 * Gets a test from the launch to the menus, and fetches packs through the store kit handler
 * instead of the shop's screens.
 */
#include "support/net_steps.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "net/store_kit_handler.h"

namespace support {

using namespace quillory;

void ReachMenus(Player& player, double patienceSeconds) {
    player.WaitUntil(
        "the menus", [] { return ActiveSceneName() == QLConstants::MENU_SCENE; }, patienceSeconds);
    player->Frame();
}

PackPtr Pack(const std::string& id) {
    PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(id);
    // Throws on an unknown id, so callers may use the result without a null check.
    if (!pack) throw std::runtime_error("the catalogue has no pack \"" + id + "\"");
    return pack;
}

void GetPack(const std::string& id) {
    QLStoreKitHandler::Instance()->_isDownloadButton = true;
    QLStoreKitHandler::Instance()->RewardFreePack(Pack(id));
}

void DownloadPack(Player& player, const std::string& id) {
    GetPack(id);
    // The id only names the wait; a visible "Download Complete" for another pack ends it too.
    player.WaitUntil("the download of " + id, [] { return Player::Sees("Download Complete"); });
}

}  // namespace support
