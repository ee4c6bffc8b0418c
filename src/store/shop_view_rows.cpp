/// Building the store's views, row by row.
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/archived_packs.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "store/discovery/recommendation_controller.h"
#include "store/shop_row.h"
#include "store/shop_view_controller.h"
#include "store/tile_picture.h"

namespace quillory {
namespace {

/// Between category rows, so that the top of the store shows before the whole catalogue is laid out.
constexpr double ROW_PAUSE_SECONDS = 0.01;
/// The content's height until a view has been built.
constexpr float FIRST_HEIGHT = 6 * ShopViewController::ROW_HEIGHT;

// Serves both as the argument that CreateCategory recognises and as the row object's name. The
// title that the player reads comes from the configuration.
constexpr const char* RECOMMENDED = "Recommended";

// The search resumes behind the inserted text, so a replacement that contains the sought text is
// not replaced again: "in v2" with " v" turned into " " gives "in 2". The sought text must not be
// empty, since an empty one matches everywhere and the loop would not end.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// Without a theme, or while its picture is not present, the row keeps the background of its
// template.
void DressAsRecommended(ShopRow& row) {
    row.Owner().SetName(RECOMMENDED);
    const std::string& theme = Director().recommendationBanner;
    const std::string picture = "RecommendedBG/" + theme + ".png";
    if (!theme.empty() && Utility::IsPicturePresent(picture)) {
        row.background->SetTexture(Utility::RetriveImageTexture(picture));
    }
}

}  // namespace

// Does nothing while a view is built or being built; DiscardView must come first to replace it.
void ShopViewController::CreateObjects() {
    if (!isCreated) StartTask(InitializeGameobjects(ShopTab::All));
}

// isArchive outranks isOwned, and In Progress is what remains when both are false.
void ShopViewController::CreateObjects(bool isOwned, bool isArchive) {
    const ShopTab tab = isArchive ? ShopTab::Archive : isOwned ? ShopTab::MyPacks : ShopTab::InProgress;
    if (!isCreated) StartTask(InitializeGameobjects(tab));
}

// Shared by CreateObjects and the tab changes. isCreated is set before the first wait, so a second
// CreateObjects during a long build starts nothing. The rows follow only if the model is
// populated.
Task ShopViewController::InitializeGameobjects(ShopTab tab) {
    HideInProgressTabWhenIdle();
    SetViewFlags(tab);
    Highlight(tab);
    isCreated = true;
    paginationContainer->SetActive(true);
    // A tween left on the grid would go on moving it under the new rows. The scroll view is
    // enabled next because SwitchTo turned it off for the drop.
    StopTweens(*mainScrollGrid);
    verticalScrollView->SetEnabled(true);
    verticalScrollView->SetNormalizedPosition(1);
    CheckPremiumImageAvailability();
    if (isModelPopulated) co_await Initialize(tab);
}

// Each new row is placed below those already counted, so the order of these calls is the order on
// the screen.
Task ShopViewController::Initialize(ShopTab tab) {
    BeginRows(tab);
    if (tab == ShopTab::All) {
        AddSpecialRows();
    } else {
        LoadDefaultPacks(tab);
    }
    co_await LoadAllCategories(tab);
    FinishRows(tab);
}

// Must run before any row is added: it empties the list that rows are counted by and sets the
// notice's height, which shifts each row.
void ShopViewController::BeginRows(ShopTab tab) {
    const bool hasArchive = HasAnyPack() && !ArchivedSubcategoriesController::ArchivedSubcategories.empty();
    // The Archive view leaves the same room as My Packs, though the notice itself shows only in My
    // Packs.
    const bool leavesRoom = hasArchive && (tab == ShopTab::MyPacks || tab == ShopTab::Archive);
    ArchiveNotice->SetActive(hasArchive && tab == ShopTab::MyPacks);
    // Kept as a negative number, which verticalScrollViewHeight subtracts. Two rows under the
    // notice thus take 2 * ROW_HEIGHT + ARCHIVE_NOTICE_ROOM.
    ArchiveNoticeHeight = leavesRoom ? -ARCHIVE_NOTICE_ROOM : 0;
    categories.clear();
    // A provisional height, taken from the last finished view so that the content has room while
    // rows arrive. FinishRows sets the real one.
    mainScrollGrid->SetHeight(scrollTempHeight > 0 ? scrollTempHeight : FIRST_HEIGHT);
}

void ShopViewController::AddSpecialRows() {
    ShowWhatsNewOnce();
    // Started as a task of its own and not awaited, unlike the plain calls below, which add their
    // rows before this method returns.
    StartTask(&ShopViewController::LoadPromotions);
    LoadDefaultPacks(ShopTab::All);
    LoadRecommendedForYou();
    if (QLConfigurationModel::showPopularPacks) LoadPopularPacks();
    LoadNewPacks();
    LoadRateusBanner();
}

// The version is part of the key, so the popup comes once for each version. Only the presence of
// the key counts here, not the blank stored under it.
void ShopViewController::ShowWhatsNewOnce() {
    const std::string key = std::string(QLConstants::WHATS_NEW_SHOWED_VAR) + QLConstants::QL_VERSION;
    if (platform::Prefs().HasKey(key)) return;
    const std::string caption = Replaced(QLConstants::WHATS_NEW_CAPTION, "{0}", QLConstants::QL_VERSION);
    QLPopupController::Instance()->ShowSingleButtonPopup(this, QLConstants::WHATS_NEW,
                                                         Replaced(caption, " v", " "), QLConstants::OK_TEXT,
                                                         /*isOptional=*/false, /*isHighPriority=*/true,
                                                         /*leftAlignment=*/true);
    platform::Prefs().SetString(key, " ");
}

// Despite its name, setForAnchoredPosition decides about the width: the position is set either
// way, but only true fits the object to its parent's width less FITTED_MARGIN.
Object& ShopViewController::InitializePrefeb(const char* templateName, Object& parent, Vec2 position,
                                             bool setForAnchoredPosition) {
    Object& object = Instantiate(templateName, parent);
    object.SetAnchoredPosition(position);
    if (setForAnchoredPosition) object.SetWidth(parent.Size().x - FITTED_MARGIN);
    return object;
}

// Serves as the height of the content and, negated, as the place of the next row. The search row
// is not in categories and is therefore counted separately.
float ShopViewController::verticalScrollViewHeight() const {
    const std::size_t categoryNo = categories.size() + (searchCategory ? 1 : 0);
    return ROW_HEIGHT * static_cast<float>(categoryNo) - ArchiveNoticeHeight;
}

Object& ShopViewController::AddRow(const char* templateName) {
    // The position is worked out before the row joins categories. With no notice and no search
    // row, the first row lands at 0 and the third at -2 * ROW_HEIGHT.
    Object& row = InitializePrefeb(templateName, *mainScrollGrid, {0, -verticalScrollViewHeight()}, true);
    categories.emplace_back(row);
    return row;
}

ShopRow& ShopViewController::CreateCategory(std::string_view categoryType) {
    auto& row = AddRow(ROW_TEMPLATE).Require<ShopRow>();
    if (categoryType == RECOMMENDED) DressAsRecommended(row);
    return row;
}

void ShopViewController::LoadDefaultPacks(ShopTab tab) {
    PackList packs = FreeRowPacks(tab, isPremiumImageAvailable);
    // All keeps its free row even when it has no packs; the other tabs leave the row out.
    if (packs.empty() && tab != ShopTab::All) return;
    ShopRow& row = CreateCategory();
    // The header's width is reserved before List hands the row its packs.
    row.LeaveRoomForHeader(
        InitializePrefeb(FREE_HEADER_TEMPLATE, *row.content, ShopRow::START, false).Size().x);
    row.List(*this, {"FREE PUZZLE PACKS", std::move(packs), QLConstants::FREE_ELEMENT});
}

void ShopViewController::LoadRecommendedForYou() {
    const PackList& recommended = Director().Recommendations()->recommendationsForYou;
    if (recommended.empty()) return;
    ShopRow& row = CreateCategory(RECOMMENDED);
    row.List(*this, {QLConfigurationModel::recomendedForYouTitle, LivePacks(recommended),
                     QLConstants::RECOMMENDED_FOR_YOU_ELEMENT});
}

void ShopViewController::LoadPopularPacks() {
    CreateCategory().List(*this, {"POPULAR", LivePacks(*subcategoriesModels, &QLSubCategoryModel::IsPopular),
                                  QLConstants::POPULAR_ELEMENT});
}

void ShopViewController::LoadNewPacks() {
    CreateCategory().List(*this, {"LATEST", LivePacks(*subcategoriesModels, &QLSubCategoryModel::IsNew),
                                  QLConstants::NEW_ELEMENT});
}

// The banner is added through AddRow, so it takes up a full row height like the others.
void ShopViewController::LoadRateusBanner() {
    AddRow(RATE_US_TEMPLATE).Require<ScrollView>().SetEnabled(false);
}

// A category without packs for this tab takes no row and no pause. The pauses also mean that a tab
// change can stop the build between two rows, and then FinishRows is not reached.
Task ShopViewController::LoadAllCategories(ShopTab tab) {
    for (const CategoryPtr& category : categoriesModels) {
        PackList packs = CategoryRowPacks(*category, tab);
        if (packs.empty()) continue;
        CreateCategory().List(*this, {category->Name, std::move(packs), QLConstants::CATEGORY_ELEMENT,
                                      /*showsArchiveButtons=*/tab != ShopTab::All});
        co_await Seconds(ROW_PAUSE_SECONDS);
    }
}

// isAnimating falls only now, so TabClicked ignores taps until a view opened by a tab change is
// complete.
void ShopViewController::FinishRows(ShopTab tab) {
    isAnimating = false;
    scrollTempHeight = verticalScrollViewHeight();
    FitContent();
    // The tab is tested first, so building My Packs or In Progress leaves backFromSubcategory set
    // for the next All or Archive view. There it is used once and cleared.
    if ((tab == ShopTab::All || tab == ShopTab::Archive) && std::exchange(backFromSubcategory, false)) {
        verticalScrollView->SetNormalizedPosition(previousVerticalNormalizedPosition);
    }
    StartTask(&ShopViewController::FetchRemainingPictures);
}

// Needed after each change to the number of rows. The notice of an empty view stays hidden while a
// search row is there, even one without results.
void ShopViewController::FitContent() {
    mainScrollGrid->SetHeight(verticalScrollViewHeight() + bottomMargin);
    emptyNotice->SetActive(isCreated && categories.empty() && !searchCategory);
}

// Tiles fetch their own pictures, but the cache must also hold those that the player never scrolled to: the
// store shows them offline, and the collection borrows them.
Task ShopViewController::FetchRemainingPictures() {
    PackList packs;
    for (const Ref<Object>& object : categories) {
        // Entries without a ShopRow are passed over. The packs are gathered once, at the start, so
        // rows added later are not included.
        if (const auto* row = object->Get<ShopRow>()) row->AppendPacksWithoutTiles(packs);
    }
    const auto isQuiet = [this] {
        return !picturePrefetch->IsFetching() && !verticalScrollView->Dragging() &&
               verticalScrollView->velocity == 0;
    };
    for (const PackPtr& pack : packs) {
        // At least one frame passes for each pack, even when nothing needs fetching, so a long
        // list does not hold up a single frame.
        co_await NextFrame();
        co_await Until(isQuiet);
        // Asked after the wait, because a tile may have fetched this picture in the meantime.
        if (!IsTilePictureDue(*pack)) continue;
        if (auto order = TilePictureOrder(pack)) picturePrefetch->Fetch(std::move(*order));
    }
}

}  // namespace quillory
