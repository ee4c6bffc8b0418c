/// Which packs the store lists in which of its views.
#pragma once

#include <functional>

#include "core/model/fwd.h"
#include "core/prelude.h"

namespace quillory {

enum class ShopTab { All, MyPacks, InProgress, Archive };

bool IsLive(const QLSubCategoryModel& pack);
/// False while there is no player.
bool IsInPackList(const QLSubCategoryModel& pack);
bool HasAnyPack();
/// For the premium pack, a game of one of the last fortnight's pictures counts, played in its own pack.
bool CheckIfHaveInProgressImage(const QLSubCategoryModel& pack);

/// Those that are "Live" and pass the test, in their order.
PackList LivePacks(const PackList& packs, const std::function<bool(const QLSubCategoryModel&)>& test = {});

// These two sort the catalogue's own list on the way.

PackList FreeRowPacks(ShopTab tab, bool isPremiumImageAvailable);
/// None when the category has no row in this view.
PackList CategoryRowPacks(QLCategoryModel& category, ShopTab tab);

/// Whether a pack of a category has a tile in this view.
bool IsListedIn(ShopTab tab, const QLSubCategoryModel& pack);

}  // namespace quillory
