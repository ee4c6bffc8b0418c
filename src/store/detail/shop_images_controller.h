/// The pack detail view: a pack's name, status and thumbnails, the button that gets it, and the way on to
/// related packs and back. It times the player's visits for the recommendations.
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/download_progress_delegate.h"

namespace quillory {

class QLSubcategoryProgress;
class ShopViewController;
class StackScrollingShop;

class ShopImagesController : public Component,
                             public SubcategoryDownloadProgressDelegate,
                             public IQLPopupViewDelegate {
public:
    static constexpr const char* TAG = "ShopSubcategory";
    /// Where the view waits, below the screen.
    static constexpr Vec2 HIDDEN_POSITION{0, -2880};

    static constexpr float imagesCellWidth = 680;
    static constexpr float paddingTop = -15;
    static constexpr float paddingLeft = 30;

    Ref<Text> subCategoryName, numberOfPics, price, downloadMsg;
    /// The strip's scrolled content, and the name of the template of its columns.
    Ref<Object> imagesGrid;
    std::string imagePrefeb;
    Ref<QLSubcategoryProgress> progressSlider;
    Ref<ShopViewController> shopView;
    Ref<Button> buyButton;
    Ref<Object> shopImageBG;
    Ref<StackScrollingShop> subcategoryStackScroller;

    PackPtr subcatModel;
    int imagesCount = 0;
    /// The cached thumbnails belong to another version of the pack.
    bool isForceLoad = false;
    /// The wrapping of a pack whose pictures are a surprise.
    TexturePtr freeBackgroundSprite, freeBasketSprite;

    /// The view must be active. The back button leads to `previousPack`, if there is one.
    void InitiaizeSubcategory(PackPtr pack, PackPtr previousPack = nullptr);
    /// Fades over to another pack, with a click: a related pack's tap asks for it.
    void LoadSubcategory(PackPtr pack);
    /// Starts afresh on the pack that a push notification named.
    void ChangePack();
    void BackButtonPressed();
    /// Closes at once, for a screen that has come over the view.
    void Dismiss();

    void PurchaseSubcategory();
    void DisableBuyButton() { buyButton->SetInteractable(false); }
    void EnableBuyButton() { buyButton->SetInteractable(true); }
    /// When the strip has collapsed.
    void DownloadingStart(const std::string& message);
    void OnDownloadComplete(int status) override;

    // Nothing in the game leads to these.
    void OKButtonPressed() override;
    void BackAnimationComplete();
    Task ActivateScrollingArea();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowLabels();
    Task InitializeImages(PackPtr pack);
    void InitializePrefeb(int column);
    void StartPacking();
    Task WatchForAbandonedDownload();
    void HideDownload();
    void ClearStrip();
    void RestartStrip();

    /// Between two packs, and on the way in and out, taps would act on the wrong pack.
    bool IsBetweenPacks() const { return !subcatModel || isBackTapped || packSwitch.Running(); }
    void SwitchTo(PackPtr pack);
    Task ClearSubcategory(PackPtr pack);
    void Close();
    void PushScrollViewOnBackAnimationComplete();
    void SaveBrowsingHistory();

    PackList recommendedSubCategories;
    /// The packs that the back button leads to, the nearest last.
    PackList packTrack;
    bool isBackTapped = false;
    TaskHandle packSwitch;
    /// When the visit began; the minimum while no visit is being timed.
    DateTime packOpenTime;
};

}  // namespace quillory
