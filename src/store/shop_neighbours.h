/// What the store asks of the screens beside it in the menu scene, which sit above it: the collection, the
/// home screen and the profile button, all held by the store's fields. `app/shop_neighbours_in_menus.h`
/// implements it, and is registered as the services are built.
#pragma once

#include <memory>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/statics.h"

namespace quillory {

class ShopViewController;

class ShopNeighbours {
public:
    virtual ~ShopNeighbours() = default;

    /// Fills the collection with `pack`, or with its pictures in progress.
    virtual void ShowPackInCollection(ShopViewController& shop, const PackPtr& pack, bool inProgress) = 0;
    /// Fills the collection again with the pack that it showed before the detail view opened.
    virtual void ShowPreviousPackInCollection(ShopViewController& shop) = 0;
    /// As the store starts to slide away, and once it has.
    virtual void ShopClosing(ShopViewController& shop) = 0;
    virtual void ShopSlidAway(ShopViewController& shop) = 0;
    /// The profile button cannot be used while the search bar is in use.
    virtual void EnableProfileButton(ShopViewController& shop, bool enabled) = 0;
};

/// Empty until the services are built, and again once the game is torn down.
inline Static<std::shared_ptr<ShopNeighbours>> registeredShopNeighbours;

/// The registered neighbours. Throws when there are none.
ShopNeighbours& Neighbours();

}  // namespace quillory
