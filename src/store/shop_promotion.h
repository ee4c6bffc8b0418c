/// A featured pack's banner in the store's carousel. It is filled once, and goes with its row.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillory {

class PictureFetch;
class ShopViewController;

class ShopPromotion : public Component {
public:
    static constexpr const char* CACHE_FOLDER = "Promotion";

    Ref<ShopViewController> shopController;
    /// Its place among the promotions, from 0.
    int promotionBannerId = 0;
    Ref<Text> featuredLabel;
    Ref<Image> featuredBg;
    Ref<Text> title, nameCategory, puzzleCount;
    Ref<PictureFetch> picture;

    void UpdateFields(const QLPromotionModel& promotionModel);
    void SubcategorySelected();

private:
    std::string CachePath() const;
    void LoadSubcategoryData();
    Task LoadLocalImage();
    void DownloadImage(const std::string& imageURL);
    /// A built-in pack's banner as it came with the game, without the indicator; nothing for another pack.
    void ShowShippedImage();

    /// None when the catalogue lacks the promoted pack.
    PackPtr _subcatModel;
    /// The pack's folder name, which the cached picture takes.
    std::string localName;
    /// As it was when the banner was filled.
    bool isOwned = false;
};

}  // namespace quillory
