/// What a player does in the store. A pack's id is its folder name in lower case.
#pragma once

#include <string>
#include <vector>

#include "support/player.h"

namespace quillory {
class ShopRow;
class ShopSubcategory;
class ShopViewController;
}  // namespace quillory

namespace support {

/// The store, which must be active.
quillory::ShopViewController& Store();
/// From the launch, or from the home screen: SHOP, and OK to the news of a first visit.
void OpenStore(Player& player);
/// Until the store is in place with all of its rows, and nothing slides over it.
void AwaitStore(Player& player);
/// "All", "My Packs", "In Progress" or "Archive".
void ChooseTab(Player& player, const std::string& caption);
void SearchFor(Player& player, const std::string& text);

/// From the top, as "TITLE: id id". A row without packs of its own is there by its object's name.
std::vector<std::string> StoreRows();
/// Drags the rows until this one, or anything in one, is wholly in the window.
void ScrollTo(Player& player, const engine::Object& object);
/// Drags the rows up until they go no further.
void ScrollToEnd(Player& player);
/// Drags until the pack's tile is wholly in sight, in the first row that has it or in the row of that title.
quillory::ShopSubcategory& TileOf(Player& player, const std::string& packId,
                                  const std::string& rowTitle = {});
void TapTile(Player& player, const std::string& packId);
/// Taps a tile's "Download", "Delete" or "Archive" button, and answers the question.
void UseTileButton(Player& player, quillory::ShopSubcategory& tile, const std::string& button,
                   const std::string& answer = "YES");

}  // namespace support
