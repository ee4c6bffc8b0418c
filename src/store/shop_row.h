/// A titled row of the store. It knows all of its packs, but borrows tiles only for those in or near the
/// store's window, so a row that is out of sight costs next to nothing however long it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "store/shop_view_controller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillory {

class ShopSubcategory;

class ShopRow : public Component {
public:
    static constexpr Vec2 START{ShopViewController::leftPadding, ShopViewController::topPadding};

    struct Listing {
        std::string title;
        PackList packs;
        /// What analytics calls a tap in this row.
        std::string element;
        bool showsArchiveButtons = false;
    };

    Ref<Text> title;
    Ref<Image> background;
    Ref<Object> content;

    /// Makes room before the tiles for a picture of this width. It comes before List.
    void LeaveRoomForHeader(float width);
    /// Takes the place of whatever the row listed.
    void List(ShopViewController& shop, Listing newListing);
    const PackList& Packs() const { return listing.packs; }
    const std::string& Element() const { return listing.element; }
    void AppendPacksWithoutTiles(PackList& packs) const;
    /// Drops the packs that fail the test, and slides the rest together.
    void KeepOnly(const std::function<bool(const QLSubCategoryModel&)>& test, float seconds);
    void ReturnTiles();

    void LateUpdate() override { LendTiles(); }

private:
    /// Places in the list, from `first` up to but not including `end`.
    struct Span {
        std::size_t first = 0, end = 0;

        bool Holds(std::size_t index) const { return index >= first && index < end; }
        bool operator==(const Span&) const = default;
    };

    Vec2 PlaceOf(std::size_t index) const;
    void FitContent();
    Span NearTheWindow() const;
    void LendTiles();
    void Lend(std::size_t index);
    void Return(Ref<ShopSubcategory>& tile);

    Ref<ShopViewController> shopController;
    Listing listing;
    /// One for each pack; most are empty.
    std::vector<Ref<ShopSubcategory>> tiles;
    Span lent;
    float headerWidth = 0;
    /// In game time.
    double listedAt = 0;
};

}  // namespace quillory
