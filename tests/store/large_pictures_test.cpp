#include "support/large_pictures.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "net/picture_fetch.h"
#include "platform/bitmap.h"
#include "store/shop_promotion.h"
#include "storefront.h"

namespace quillory {
namespace {

using namespace support;

const std::vector<std::string> PACKS{"owls", "larks", "wrens", "kites"};
/// As high as a picture of an HD pack.
constexpr int ORDINARY_SIDE = 1536;

/// The store, with the same picture served for every tile and banner.
class StoreOfLargePictures : public Storefront {
protected:
    struct Sight {
        /// By all textures: at the top of the store, where the banners show, and then where the tiles do.
        std::uint64_t pixelsHeld = 0, pixelsHeldAtTheTiles = 0;
        /// By the banners' and tiles' pictures, each while it is shown.
        std::uint64_t picturePixels = 0;
        platform::Bitmap shot;
        /// Of the first tile's picture.
        platform::Area tile;
        std::vector<TexturePtr> textures;
    };

    StoreOfLargePictures() {
        std::vector<JsonNode> packs;
        for (const std::string& id : PACKS) packs.push_back(MakePack(id));
        AddCategory("Birds", packs);
        AddBanner("owls", 0);
        AddBanner("larks", 1);
    }

    /// In a new game: at the top of the store, once the banners' pictures are shown, and then where the tiles
    /// show, once theirs are. Both after any place that wanted a larger picture has had it.
    Sight Visit(const std::string& picture) {
        host.Mend();
        host.Reply("cover-hd.jpg", picture);
        host.Reply("Banners/", picture);
        Player& player = Enter();
        Sight sight;
        const auto await = [&](const std::string& what, const std::vector<const Image*>& images) {
            player.WaitUntil(what, [&] {
                return std::ranges::all_of(images,
                                           [](const Image* image) { return image->GetTexture() != nullptr; });
            });
            // Drawn, a picture is made ready again if its place needs it larger, and shown at the next frame.
            player->Capture();
            player->Wait(1);
            sight.shot = player->Capture();
            for (const Image* image : images) {
                sight.textures.push_back(image->GetTexture());
                const Vec2 surface = image->GetTexture()->SurfaceSize();
                sight.picturePixels += static_cast<std::uint64_t>(surface.x * surface.y);
            }
        };
        std::vector<const Image*> banners;
        for (const ShopPromotion* banner : Store().Owner().GetAllInChildren<ShopPromotion>())
            banners.push_back(banner->picture->image.Get());
        await("the banners' pictures", banners);
        sight.pixelsHeld = Texture::PixelsHeld();

        std::vector<const Image*> tiles;
        for (const std::string& id : PACKS) tiles.push_back(TileOf(player, id).image.Get());
        await("the tiles' pictures", tiles);
        sight.pixelsHeldAtTheTiles = Texture::PixelsHeld();
        sight.tile = AreaOnScreen(tiles.front()->Owner());
        return sight;
    }
};

TEST_F(StoreOfLargePictures, HoldAboutWhatOrdinaryOnesDoAndLookTheSame) {
    const platform::Bitmap picture = LargePicture();
    const Sight large = Visit(platform::EncodeJpeg(picture, 90));
    for (const TexturePtr& texture : large.textures)
        EXPECT_EQ(texture->Size(), Vec2(LARGEST_SIDE)) << "each still reports the picture's own size";
    const int tileSide = std::max(large.tile.width, large.tile.height);
    const Sight atTheTilesSize = Visit(platform::EncodeJpeg(Shrunk(picture, tileSide), 90));
    const Sight ordinary = Visit(platform::EncodeJpeg(Shrunk(picture, ORDINARY_SIDE), 90));

    // Each surface is from 0.95 to 1.9 times as large as its place on either side, so two pictures for the
    // same place differ by at most four times in pixels. Shown whole, the large ones held 36 million each.
    EXPECT_LT(large.picturePixels, 4 * ordinary.picturePixels);
    EXPECT_LT(large.pixelsHeld, ordinary.pixelsHeld + 3 * ordinary.picturePixels);
    EXPECT_LT(large.pixelsHeldAtTheTiles, ordinary.pixelsHeldAtTheTiles + 3 * ordinary.picturePixels);
    const auto difference = MeanDifference(large.shot, atTheTilesSize.shot, large.tile);
    EXPECT_THAT(difference, testing::Each(testing::Lt(2.0))) << "in 255ths, for red, green and blue";
}

}  // namespace
}  // namespace quillory
