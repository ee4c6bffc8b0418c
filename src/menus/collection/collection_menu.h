/// The collection screen: one pack's pictures as a film strip, with its tabs, the zoom, the premium panel and
/// the download of today's picture. It also routes the return from a puzzle, and the menu scene's back key.
#pragma once

#include <string>

#include "core/menu_canvases.h"
#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "net/daily_free_image_delegate.h"

namespace quillory {

class FilmStripScrollHandler;
class HomeScreenViewController;
class QLImageCellScript;
class QLMainMenuHudController;
class ScreenSlideGuard;
class ShopImagesController;
class ShopViewController;

/// It sits on the collection canvas itself, so it runs whichever screen is in front.
class QLMyCollectionMenu : public Component, public IQLPopupViewDelegate, public IQLDailyFreeImageDelegate {
public:
    static constexpr const char* CANVAS_TAG = COLLECTION_CANVAS;
    /// The depths of `cam`; the last lifts the zoom over the popup canvas.
    static constexpr int DEPTH_BEHIND_STORE = 1, DEPTH_NORMAL = 5, DEPTH_ZOOMED = 11;

    // The other screens of the menu scene.
    Ref<QLMainMenuHudController> menuHud;
    Ref<HomeScreenViewController> homeViewController;
    Ref<ShopViewController> shopView;
    Ref<ShopImagesController> shopImages;
    Ref<ScreenSlideGuard> slideGuard;

    Ref<Camera> cam;
    Ref<Object> myCollectionPanel, imagesPanel;
    Ref<FilmStripScrollHandler> filmStrip;
    Ref<Text> subcategoryName, imageName, imagesCount;
    /// Each tab's normal and selected look.
    Ref<Object> allImages, allImagesSelected, inProgressImages, inProgressImagesSelected;
    Ref<Object> _downloadButton, zoomButton, randomPuzzleButton;
    Ref<Object> snowParticlesObject, heartParticlesObject;

    // The download of today's picture: an input blocker and a bar.
    Ref<Object> _background, _progressBar;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressText;

    // The premium panel, which advertises the pack that the centred picture comes from.
    Ref<Object> PremiumUI, NamePlaceHolder, DownloadIcon, StoreIcon;
    Ref<Text> SubCatName, TapToPlay;
    Ref<Image> PremiumImage;
    PackPtr PremiumModel;
    /// Where the picture lies on a panel 576 x 562: all of it, or below the name plate.
    struct PictureFrame {
        Vec2 position, size;
    };
    static constexpr PictureFrame PREMIUM_WHOLE_PANEL{{-1, 0}, {544, 530}};
    static constexpr PictureFrame PREMIUM_BELOW_NAME{{0, -28}, {544, 474}};

    Ref<Object> zoomPanel, zoomBG;
    Ref<Image> zoomImage;

    TexturePtr textureBG, textureRateUS;

    PackPtr _currentSubcategory;
    /// The daily pack opened last; a random picture is played as part of it.
    PackPtr basicFreeCategory;
    /// The random picture, while one is chosen.
    PicturePtr fortuneImageModel;
    /// Today's full picture on the content host, like "17.jpg".
    std::string freeImageName;
    /// The cell seen centred last, and the one whose tap asked for today's picture.
    Ref<QLImageCellScript> _currentCell, FreeImageCell;
    bool inProgressTab = false;
    /// The zoom shows the source pack's copy of a premium picture.
    bool isZoomEnabled = true;
    bool isLoadingComplete = false;
    /// This is the screen in front.
    bool isCollectionMenu = false;
    /// The screen was left, so the premium panels stay away.
    bool isbackPressed = false;
    /// The strip is frozen.
    bool isDifficultyPanelShown = false;
    bool isQuitGamePopup = false;

    void Awake() override;

    // Opening a pack, and the tabs.
    void OnSubcategorySelectedUpdateImages(PackPtr pack, bool isWait);
    void ShowSubCategoryImages();
    void LoadPreviousSubcategory();
    void SubcategorySelectedFromStore();
    void SetBackButtonState(bool pressed) { isbackPressed = pressed; }
    void SetCurrentSubcategory(PackPtr pack) { _currentSubcategory = std::move(pack); }
    void InitializeImages(const PackPtr& pack);
    void CheckInPrgoressImages();
    void showInProgressImages(bool isWait = false);
    void showAllImages();
    /// The tabs' own taps: a click, then the tab.
    void OnAllTabTapped();
    void OnInProgressTabTapped();
    void DisableCollectionScroll() { Freeze(true); }
    void EnableCollectionScroll() { Freeze(false); }
    void OnImageSelect();

    // Coming and going.
    void Start() override;
    void Update() override;
    /// Puts the pack that PLAY opens behind the home screen, for PLAY to uncover. It makes no sound. False
    /// when there is no pack to play.
    bool ShowFirstPack();
    void BackButtonPressed();
    void OKButtonPressed() override;
    void CloseButtonPressed() override { DismissPopup(); }
    void CancelButtonPressed() override { DismissPopup(); }

    // Today's picture, and the random one.
    void DownloadFreeImageOnCellClick(QLImageCellScript& cell);
    void DownloadFreeImageOnCButtonClick();
    void DownloadImage();
    void ImageDownloadSuccess(const FetchedPicture& picture) override;
    void ImageDownloadFailed() override;
    void UpdateDownloadProgress(float fraction) override;
    void CheckAndShowFortuneButton();
    void FortuneSubcategoryImage();
    /// The number that a picture's files carry on the device: for a random picture, the day's.
    int StoredNumber(int imageId) const;

    // The premium panel.
    void AdjustPremiumUI(const QLImageModel& picture, PackPtr source, bool isLocked);
    void ShowPremiumUI();
    void OnPremiumSubcategoryClicked();

    // The zoom.
    void OnZoomButtonPressed();
    /// Closes the zoom, without a sound: the back key and a push notification close it too.
    void RemoveZoomedImage();
    /// The zoom's own taps: a click, then RemoveZoomedImage.
    void OnZoomCloseTapped();

private:
    void OpenPack(PackPtr pack, bool isWait);
    void ClearForPack(PackPtr pack);
    void PreparePack();
    void ShowHeadings();
    void ShowTabs(bool offerInProgress);
    void Freeze(bool frozen);

    void ReturnFromPuzzle();
    void OpenDetailAfterPuzzle(const PackPtr& pack, const std::string& element);
    void OpenSourceOfWonPicture(const PackPtr& source);
    void ShowInPlace(const PackPtr& pack);
    void OpenInPlace(const PackPtr& pack, bool isWait);
    void ShowDetailView(Vec2 position);
    void ShopOpened();
    void HideCollection();
    void OnBackKey();
    bool CloseFrontPopup();
    void AskToQuit();
    void DismissPopup();

    void PrepareDailyPack();
    void PreparePremiumPack();
    void ForgetEarlierDays();
    std::string TodaysPicturePath() const;
    bool HasTodaysPicture() const;
    void ShowDownloadBlockers(bool shown);
    void ShowDownloadProgress(float fraction);
    void SetDownloading(bool downloading);

    void AdjustPremiumZoom(const QLImageModel& picture, bool isLocked);
    void ShowUI();
    void HidePremiumUI();
    void SubcategoryLoaded(const PackPtr& source);

    std::string ZoomedPicturePath() const;
    void ZoomImageBackgroundAlpha(float alpha);

    /// Where the running download belongs. A push notification can lead to another pack before it ends.
    struct {
        PackPtr pack;
        std::string path;
    } download;
};

}  // namespace quillory
