#include "store/shop_promotion.h"

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "net/network_controller.h"
#include "net/picture_fetch.h"
#include "platform/unicode.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

constexpr double CACHED_PICTURE_SECONDS = 0.01;
constexpr float LABEL_PADDING = 28;

}  // namespace

void ShopPromotion::UpdateFields(const QLPromotionModel& promotionModel) {
    nameCategory->SetText(promotionModel.PromotionPackName);
    featuredLabel->SetText(promotionModel.FeaturedLabel);
    featuredBg->SetEnabled(!promotionModel.FeaturedLabel.empty());
    // Measured after SetText, since the width follows the new text: a label 100 wide gets a
    // background of 100 + 2 * 28 = 156.
    featuredBg->Owner().SetWidth(featuredLabel->PreferredSize().x + 2 * LABEL_PADDING);
    _subcatModel = Director().MetaDataModel->GetSubcategoryWithId(promotionModel.PromotionPackId);
    // Without a pack the banner keeps its texts but no picture, and SubcategorySelected ignores
    // taps on it.
    if (!_subcatModel) return picture->Clear();
    // CachePath is built from this name, so it has to be set before the check for a cached picture
    // below.
    localName = _subcatModel->SubCatName;
    LoadSubcategoryData();
    if (_subcatModel->isPromotionThumbDownloaded || !Director().Network()->isConnected ||
        Utility::IsPicturePresent(CachePath())) {
        StartTask(&ShopPromotion::LoadLocalImage);
    } else {
        DownloadImage(promotionModel.PromotionImage);
    }
}

std::string ShopPromotion::CachePath() const {
    return fmt::format("{}/{}.jpg", CACHE_FOLDER, localName);
}

void ShopPromotion::LoadSubcategoryData() {
    title->SetText(platform::ToUpper(_subcatModel->SubCatDisplayName));
    puzzleCount->SetText(fmt::format("{} puzzles", _subcatModel->GetImageModels().size()));
    picture->ShowWaiting();
    isOwned = IsInPackList(*_subcatModel);
}

Task ShopPromotion::LoadLocalImage() {
    co_await Seconds(CACHED_PICTURE_SECONDS);
    if (!picture->ShowCached(CachePath())) ShowShippedImage();
}

void ShopPromotion::DownloadImage(const std::string& imageURL) {
    ShowShippedImage();
    // The callback holds its own pointer to the pack, not to the banner. Once the flag is set, a
    // later UpdateFields for this pack reads the cache instead of fetching.
    picture->Fetch({PictureAddress::FromCatalogue(imageURL), CachePath(),
                    [pack = _subcatModel] { pack->isPromotionThumbDownloaded = true; }});
}

void ShopPromotion::ShowShippedImage() {
    // The game installs these into the cache, which a newer banner version empties.
    if (_subcatModel->IsLocal) picture->ShowPlaceholder(Texture::Resource(CachePath()));
}

void ShopPromotion::SubcategorySelected() {
    if (!_subcatModel || shopController->IsSliding()) return;
    PlayClick();
    // Checked after the click, so a tap during a download is heard but opens nothing.
    if (_subcatModel->IsDownloadinginProgress) return;
    // A built-in pack is the player's from the start: there is nothing to get in its detail view.
    if ((isOwned || _subcatModel->IsLocal) && Utility::IsDownloaded(*_subcatModel)) {
        shopController->OwnedSubcategorySelected(_subcatModel, QLConstants::FEATURED_ELEMENT);
    } else {
        QLAnalytics::FeaturedPackTap(_subcatModel->SubCatName);
        shopController->SubcategorySelected(_subcatModel, QLConstants::FEATURED_ELEMENT);
    }
}

}  // namespace quillory
