/// The store's neighbours as the menus' own screens.
#pragma once

#include "store/shop_neighbours.h"

namespace quillory {

// Holds no fields: each call brings the store's controller, whose references lead to the menus'
// screens, so one object is enough for any number of calls.
class ShopNeighboursInMenus : public ShopNeighbours {
public:
    void ShowPackInCollection(ShopViewController& shop, const PackPtr& pack, bool inProgress) override;
    void ShowPreviousPackInCollection(ShopViewController& shop) override;
    void ShopClosing(ShopViewController& shop) override;
    void ShopSlidAway(ShopViewController& shop) override;
    void EnableProfileButton(ShopViewController& shop, bool enabled) override;
};

}  // namespace quillory
