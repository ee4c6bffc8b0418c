/// What a player does in the pack detail view.
#pragma once

#include <string>

#include "support/player.h"

namespace support {

inline const std::string PACK_DETAIL = "/Canvas - Shop/Panel - Shop Subcategory";

/// From the store: taps the pack's tile, and returns once the view shows the pack.
void OpenPackDetail(Player& player, const std::string& packId);
/// In capitals; empty while the view shows no pack.
std::string ShownPack();
void AwaitShownPack(Player& player, const std::string& displayName);

/// Drags the strip by `distance` canvas units, leftwards when negative, and lets it come to rest.
void DragStrip(Player& player, float distance);
void ScrollToRelatedPacks(Player& player);
/// Opens the first of them, and answers its display name.
std::string FollowRelatedPack(Player& player);

/// Goes back to the store from a pack that was opened there.
void LeavePackDetail(Player& player);

}  // namespace support
