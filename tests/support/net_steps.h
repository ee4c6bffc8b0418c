/// Steps of start-up and of downloading, for any test that begins in the menus.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "support/player.h"

namespace support {

/// Waits until start-up has handed over to the menu scene, and that has started.
void ReachMenus(Player& player, double patienceSeconds = 30);

/// A pack of the running game's catalogue; its id is its folder name in lower case.
quillory::QLDataModel::PackPtr Pack(const std::string& id);
/// Queues a pack as its tile does, without the way there.
void GetPack(const std::string& id);
/// Gets a pack and waits for the bar to say that it is there.
void DownloadPack(Player& player, const std::string& id);

}  // namespace support
