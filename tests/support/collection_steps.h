/// What a player does on the collection screen. Places in the strip count from 0.
#pragma once

#include <string>

#include "support/player.h"

namespace support {

/// From the launch, or from the home screen: PLAY, and the wait for the first built-in pack.
void OpenCollection(Player& player);
/// By way of the store, from the launch or from any of the three screens.
void OpenPack(Player& player, const std::string& packId);
/// Waits until the strip is filled and at rest, and gives the cell in front.
engine::Object& FrontCell(Player& player);
int FrontPlace(Player& player);
/// Drags the strip until the picture at that place is in front.
void BrowseTo(Player& player, int place);
/// Browses to the picture and taps it.
void ChoosePicture(Player& player, int place);

}  // namespace support
