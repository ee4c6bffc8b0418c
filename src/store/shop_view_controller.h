/// The store screen: the catalogue as a column of rows, its four tabs, the row of search results, and the
/// ways out of it. Its members are spread over the shop_view_*.cpp files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "store/shelving.h"

namespace engine {
class Button;
class Image;
class InputField;
class ScrollView;
}  // namespace engine

namespace quillory {

class HomeScreenViewController;
class PictureFetch;
class ProfileButtonHandler;
class QLMyCollectionMenu;
class QLObjectPool;
class ShopRow;
class ShopSubcategory;
class SnapRotatingScroll;

class ShopViewController : public Component, public IQLPopupViewDelegate {
public:
    static constexpr const char* ROW_TEMPLATE = "Row";
    static constexpr const char* BANNER_ROW_TEMPLATE = "Promotions";
    static constexpr const char* BANNER_TEMPLATE = "Promotion";
    static constexpr const char* PAGE_DOT_TEMPLATE = "Page Dot";
    static constexpr const char* RATE_US_TEMPLATE = "Rate Us";
    static constexpr const char* FREE_HEADER_TEMPLATE = "Free Header";
    static constexpr const char* NO_RESULTS_TEMPLATE = "No Results";
    static constexpr const char* TILE_TEMPLATE = "Subcategory";
    /// The child of every row that holds what scrolls sideways.
    static constexpr const char* CONTENT_PANEL = "Horizontal Content Panel";

    /// From one row to the next, and from one tile to the next.
    static constexpr float mainCellHeight = -600, subcatCellWidth = 430;
    /// Where the first thing in a row lies, from the row's top left corner.
    static constexpr float leftPadding = 20, topPadding = -78;
    static constexpr float ROW_HEIGHT = -mainCellHeight;
    /// Rows and banners are this much narrower than what holds them.
    static constexpr float FITTED_MARGIN = 20;
    static constexpr float ARCHIVE_NOTICE_ROOM = 70;

    // The neighbouring screens.
    Ref<HomeScreenViewController> homeScreen;
    Ref<QLMyCollectionMenu> collectionMenu;
    /// The collection's panel and the pack detail view's, which slide up over the store.
    Ref<Object> collection, shopImagePanel;
    Ref<ProfileButtonHandler> profileButton;

    // The store's own parts.
    Ref<ScrollView> verticalScrollView;
    Ref<Object> mainScrollGrid, paginationContainer, shopBackground, ArchiveNotice, emptyNotice;
    /// The tabs' highlights. Each lies within its tab's button.
    Ref<Image> allBgSprite, ownedBgSprite, inProgressBgSprite, ArchiveBgSprite;
    Ref<Object> inProgressButton;
    Ref<Button> settingButton, backButton;
    Ref<Object> searchBar, crossButton;
    Ref<InputField> searchInputField;
    Ref<QLObjectPool> subcategoryObjectPool;
    /// Fills the cache for packs that have no tile; its image is never shown.
    Ref<PictureFetch> picturePrefetch;
    /// Room below the last row, which would otherwise end at the window's edge.
    float bottomMargin = 0;

    /// None of these is set for the All view. They outlast a visit to another screen.
    bool isOwnedPressed = false, isInProgressPressed = false, isArchivePressed = false;
    /// The view is built, or being built.
    bool isCreated = false;
    /// From a tap on a tab until its last row is there.
    bool isAnimating = false;
    bool isPremiumImageAvailable = false;
    Ref<ShopSubcategory> PremiumShopView;

    ShopViewController();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Build the All view or a tab's, unless a view is there already.
    void CreateObjects();
    void CreateObjects(bool isOwned, bool isArchive);
    /// For the collection's way back: puts the store on screen with the view that the flags remember.
    void ReturnToRememberedView();
    /// For the pack detail view's way back: puts the store on screen with the All view.
    void ReturnToAllView();
    void ReloadStore();
    void EnablePremiumView();
    void UpdatePagination(int pageNumber);

    void AllButtonClicked();
    void OwnedButtonClicked();
    void InProgressButtonClicked();
    void ArchiveButtonClicked();
    void CheckArchiveBgSpriteVisible();

    void CreateSpaceForSearchCategory(const PackList& subcategoriesList);
    void NoResultsFoundForSearch(const std::string& text);
    void ClearSearchCategory(bool clearWithButton);
    void ClearSearchCategoryWithCrossButton();
    void BlockButtonsOnSearch();
    void UnBlockButtonsOnSearchClear();

    /// The store, or a screen over it, is on its way in or out. A tap that began a second slide meanwhile
    /// would cut the first off from its last step.
    bool IsSliding() const;
    /// Opens a pack's detail view. `element` names what was tapped, for analytics.
    void SubcategorySelected(PackPtr subcategoryModel, std::string element);
    /// Opens a pack in the collection.
    void OwnedSubcategorySelected(PackPtr subcategoryModel, std::string element);
    /// The collection has slid in over the store.
    void OwnedCategoryLoaded();
    void BackButtonPressed();
    void SetShopOffScreen();

    /// A tile from the pool.
    Object& GetObjectFromPoolAndSetPosition(Object& parent, Vec2 position);
    /// What the rows scroll within.
    const Object& Window() const;

    /// Thins the All view out to My Packs or In Progress where it stands, instead of building that view.
    Task NarrowViewInPlace(bool isOwned);
    Task SmoothScrollTo(float normalizedPosition);

private:
    /// Where panels wait below the screen.
    static constexpr Vec2 BELOW{0, -2800}, FAR_BELOW{0, -2880};

    // shop_view_controller.cpp
    void PopulateModels();
    void CheckPremiumImageAvailability();
    void HideInProgressTabWhenIdle();
    void RemoveShopItems();
    void RemoveAllCategories();
    static void RemoveRow(Object& row);

    // shop_view_rows.cpp
    Task InitializeGameobjects(ShopTab tab);
    void BeginRows(ShopTab tab);
    Task Initialize(ShopTab tab);
    void AddSpecialRows();
    void ShowWhatsNewOnce();
    /// From the top of the content to the bottom of the last row so far.
    float verticalScrollViewHeight() const;
    static Object& InitializePrefeb(const char* templateName, Object& parent, Vec2 position,
                                    bool setForAnchoredPosition);
    Object& AddRow(const char* templateName);
    ShopRow& CreateCategory(std::string_view categoryType = {});
    void LoadDefaultPacks(ShopTab tab);
    void LoadRecommendedForYou();
    void LoadPopularPacks();
    void LoadNewPacks();
    void LoadRateusBanner();
    Task LoadAllCategories(ShopTab tab);
    void FinishRows(ShopTab tab);
    void FitContent();
    Task FetchRemainingPictures();

    // shop_view_banners.cpp
    Task LoadPromotions();
    void AddBanner(const PromotionPtr& promotion, int number);

    // shop_view_tabs.cpp
    ShopTab CurrentTab() const;
    void SetViewFlags(ShopTab tab);
    void Highlight(ShopTab tab);
    void SetButtonsUsable(bool usable);
    void TabClicked(ShopTab tab);
    void SwitchTo(ShopTab tab);
    void UpdateGridWithAllCategories();
    void UpdateGridWithAllCategoriesWithoutPromotionOwned();
    void UpdateGridWithAllCategoriesWithoutPromotionInProgress();
    void UpdateGridWithAllCategoriesWithoutPromotionArchive();
    void UpdateGrid(ShopTab tab);
    Task BuildChosenView(ShopTab tab);

    // shop_view_search.cpp
    void ShowSearchRow(PackList packs);
    void RemoveSearchRow();
    void ShiftRows(float by);

    // shop_view_navigation.cpp
    void ShowOnScreen();
    void Select(PackPtr pack, std::string element);
    void RememberScrollPosition();
    void DiscardView();
    void SubcategoryLoaded();
    void BackAnimationComplete();

    // shop_view_unwired.cpp
    void CloseUpRows();
    void RemoveSubcategories(ShopTab tab);

    std::vector<CategoryPtr> categoriesModels;
    /// The catalogue's own flat list.
    std::shared_ptr<PackList> subcategoriesModels;
    bool isModelPopulated = false;

    /// The rows of the view from the top, without the search results.
    std::vector<Ref<Object>> categories;
    /// The y at which the first row lies: below the archive notice when there is room for one.
    float ArchiveNoticeHeight = 0;
    /// The height of the last finished view, at which the next one starts.
    float scrollTempHeight = 0;

    Ref<Object> promotionGrid;
    Ref<SnapRotatingScroll> promotionRotatingScroll;

    Ref<ShopRow> searchCategory;
    Ref<Object> noResultsNotice;
    bool isSearchCategoryPopulated = false;

    PackPtr selectedSubcategory;
    std::string eventElement;
    float previousVerticalNormalizedPosition = 1;
    bool backFromSubcategory = false;
};

}  // namespace quillory
