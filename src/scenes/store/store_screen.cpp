/*
 * Builds the store's panel around one ShopViewController and registers the templates for what it
 * lists. The controller is added before the parts, because each helper writes links into its
 * fields and binds taps to its methods. The background comes first and the bar last, so the bar
 * lies over the rows. Tiles aren't built here: a pool on the panel is given the name of the tile's
 * template, which DefineStoreTemplates ties to BuildPackTile.
 */
#include "scenes/store/store_screen.h"

#include "core/object_pool.h"
#include "core/screen_names.h"
#include "engine/ui/row_layout.h"
#include "net/picture_fetch.h"
#include "scenes/kit/kit.h"
#include "scenes/menu_scene.h"
#include "scenes/store/pack_tile.h"
#include "scenes/store/store_rows.h"
#include "store/clear_of_download_bar.h"
#include "store/discovery/search_controller.h"
#include "store/discovery/search_field.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

using Shop = ShopViewController;
using theme::FINGER;
using theme::STEP;

constexpr float EDGE = 2 * STEP;
constexpr Color BAR_COLOR = theme::INK.Towards(BLACK, 0.28f);
constexpr float PILL_HEIGHT = 80;
constexpr Vec2 SEARCH_BAR_SIZE = QLSearchField::RESTING_SIZE;
/// The rounded end before the field, which holds the magnifier.
constexpr float SEARCH_CAP = 80;
constexpr float DOTS_Y = -574;

/// Answers the tab's highlight.
Image& Tab(Object& tabs, const std::string& caption, float width, Shop& shop, void (Shop::*tapped)()) {
    // The button is 112 high for the finger, while the pill drawn inside it is only 80. Half of
    // that as its radius makes the pill's ends fully round.
    auto& button = kit::Group(tabs, "Tab - " + caption, kit::Centred({width, FINGER})).Add<Button>();
    button.OnTap(shop, tapped);
    Object& look = kit::Dress(button);
    Image& highlight =
        kit::Rounded(look, "Highlight", kit::Centred({width, PILL_HEIGHT}), theme::TEAL, PILL_HEIGHT / 2);
    kit::Label(look, "Label", kit::Whole(), caption, theme::STRONG, theme::PAPER);
    return highlight;
}

void BuildTabs(Object& bar, Shop& shop) {
    // Starts at 32 + 112 + 24 = 168, which is 24 to the right of the back button.
    Object& tabs = kit::Group(bar, "Tabs", kit::At(anchor::LEFT, {EDGE + FINGER + 24, 0}, {0, FINGER}));
    shop.allBgSprite = Tab(tabs, "All", 120, shop, &Shop::AllButtonClicked);
    shop.ownedBgSprite = Tab(tabs, "My Packs", 224, shop, &Shop::OwnedButtonClicked);
    shop.inProgressBgSprite = Tab(tabs, "In Progress", 256, shop, &Shop::InProgressButtonClicked);
    shop.ArchiveBgSprite = Tab(tabs, "Archive", 192, shop, &Shop::ArchiveButtonClicked);
    // Found by the name that Tab makes from the caption, so a new caption for this tab has to be
    // changed here too.
    shop.inProgressButton = tabs.FindChild("Tab - In Progress");
    // Each tab was made centred, so without the layout they would lie on one another. Side by side
    // with no gap they take 120 + 224 + 256 + 192 = 792.
    tabs.Add<RowLayout>(0.0f);
}

/// It grows to the left, so the cross at its right end stays under the finger.
void BuildSearchBar(Object& bar, Shop& shop, float right) {
    const float endRoom = SEARCH_BAR_SIZE.y;
    Object& searchBar = kit::Group(bar, "Search Bar", kit::At(anchor::RIGHT, {-right, 0}, SEARCH_BAR_SIZE));
    // Taken off above and below, this brings the field to the pill's height of 80 whatever the
    // height of the bar. The field also starts 80 to the left of the bar, and its text is indented
    // by the same 80, so the text begins at the bar's own left edge.
    const float bulge = (SEARCH_BAR_SIZE.y - PILL_HEIGHT) / 2;
    InputField& field = kit::Field(searchBar, "Search Field", kit::Whole({-SEARCH_CAP, bulge, 0, bulge}),
                                   "Search", kit::tone::PAPER, {.left = SEARCH_CAP, .right = endRoom});
    // The inset is (80 - 112) / 2 = -16, which makes the area that takes touches 16 larger on each
    // side and so 112 high.
    kit::Blocker(field.Owner(), "Reach", kit::Whole(Insets::All((PILL_HEIGHT - FINGER) / 2)));
    kit::Glyph(field.Owner(), "Icon", kit::Left(SEARCH_CAP, {.left = STEP / 4}), Icon::Search, 48,
               theme::INK_SOFT);

    auto& searchField = field.Owner().Add<QLSearchField>();
    searchField.bar = searchBar;
    searchField.shop = shop;
    auto& search = field.Owner().Add<QLSearchController>();
    search.shopView = shop;
    // The search runs when the field is submitted; the controller has its link to the shop by
    // then.
    field.onSubmit.Subscribe(search, &QLSearchController::Search);

    // Moves the finger-sized button so that its middle lies half of endRoom from the bar's right
    // end. The cross is thus centred in the room kept free of text, even though its touch area is
    // of another size than that room.
    const kit::Spot atTheEnd = kit::At(anchor::RIGHT, {(FINGER - endRoom) / 2, 0}, Vec2(FINGER));
    Button& cross = kit::IconButton(searchBar, "Button - Clear", atTheEnd, Icon::Close, kit::tone::INK, 52);
    // Starts hidden, as there is no search to clear yet.
    cross.OnTap(shop, &Shop::ClearSearchCategoryWithCrossButton).Owner().SetActive(false);
    shop.searchBar = searchBar;
    shop.searchInputField = field;
    shop.crossButton = cross.Owner();
}

void BuildBar(Object& panel, Shop& shop) {
    Object& bar = kit::Blocker(panel, "Top Bar", kit::Top(MENU_BAR_HEIGHT), BAR_COLOR).Owner();
    shop.backButton = kit::IconButton(bar, "Button - Back", kit::At(anchor::LEFT, {EDGE, 0}, Vec2(FINGER)),
                                      Icon::Back, kit::tone::ON_INK)
                          .OnTap(shop, &Shop::BackButtonPressed);
    BuildTabs(bar, shop);
    shop.settingButton = kit::IconButton(bar, "Button - Settings",
                                         kit::At(anchor::RIGHT, {-PROFILE_BUTTON_ROOM, 0}, Vec2(FINGER)),
                                         Icon::Settings, kit::tone::ON_INK);
    // Counted from the right: the room for the profile button, then the settings button of 112,
    // then a gap of 24.
    BuildSearchBar(bar, shop, PROFILE_BUTTON_ROOM + FINGER + 24);
}

void BuildRowWindow(Object& panel, Shop& shop) {
    // Begins below the top bar, so the first row isn't hidden behind it.
    Object& body = kit::Group(panel, "Body", kit::Whole({.top = MENU_BAR_HEIGHT}));
    Object& room = kit::Group(body, "Room");
    room.Add<ClearOfDownloadBar>();
    // The scroll view fills the room, so whatever changes the room's size changes the list's with
    // it.
    shop.verticalScrollView = kit::Scroller(room, "Scroll View", kit::Whole(), Axis::Vertical);
    // So that the content is at its top when its local y is 0.
    shop.verticalScrollView->Owner().SetPivot(anchor::TOP);
    Object& grid = shop.verticalScrollView->Content();
    shop.mainScrollGrid = grid;
    shop.bottomMargin = 3 * STEP;

    // Part of the scrolled content, so the dots move with the rows instead of staying on the
    // screen.
    Object& dots = kit::Group(grid, "Pagination", kit::At(anchor::TOP, {0, DOTS_Y}, {0, PAGE_DOT}));
    dots.tag = "Pagination";
    dots.Add<ToggleGroup>();
    dots.Add<RowLayout>(STEP);
    shop.paginationContainer = dots;

    shop.ArchiveNotice =
        kit::Label(grid, "ArchiveNotice", kit::Top(Shop::ARCHIVE_NOTICE_ROOM, {.top = STEP / 2}),
                   "Packs that you have archived are under the Archive tab.", theme::SMALL, theme::PAPER_SOFT)
            .Owner();
    // Hidden until the shop activates it. It is also part of the scrolled content and leaves the
    // screen with it.
    shop.ArchiveNotice->SetActive(false);
}

// Belongs to the panel, not to the scrolled content, so it stays in the middle. It is built before
// the rows and the bar and therefore lies beneath them.
void BuildEmptyNotice(Object& panel, Shop& shop) {
    Object& notice = kit::Group(panel, "Empty Notice");
    kit::Art(notice, "piece", kit::Centred(Vec2(224), {0, 64}), theme::INK_RAISED);
    kit::Label(notice, "Label", kit::Centred({1200, 80}, {0, -128}), "No packs here yet", theme::BUTTON,
               theme::PAPER_SOFT);
    notice.SetActive(false);
    shop.emptyNotice = notice;
}

}  // namespace

ShopViewController& BuildStoreScreen(Object& shopCanvas) {
    Object& panel = kit::Group(shopCanvas, screen::MAIN_SHOP);
    // Switched off before anything is added, so the shop's fields are all filled in while the
    // panel is inactive.
    panel.SetActive(false);
    auto& shop = panel.Add<Shop>();
    shop.shopBackground = kit::Blocker(panel, "Background", kit::Whole(), theme::INK).Owner();
    BuildEmptyNotice(panel, shop);
    BuildRowWindow(panel, shop);
    BuildBar(panel, shop);

    shop.subcategoryObjectPool = panel.Add<QLObjectPool>();
    shop.subcategoryObjectPool->templateName = Shop::TILE_TEMPLATE;
    shop.picturePrefetch = panel.Add<PictureFetch>();
    // Unseen, but the size of a tile, so that its pictures are made ready no larger than a tile needs.
    Object& prefetched = kit::Group(panel, "Prefetched Picture", kit::Centred(TILE_SIZE));
    shop.picturePrefetch->image = prefetched.Add<Image>();
    // Only the image is disabled. Its object stays active and keeps the size of a tile, 410 by
    // 490.
    shop.picturePrefetch->image->SetEnabled(false);
    return shop;
}

// The names are constants of the shop, shared by the code that asks for a template, so a builder
// can be replaced here without touching that code.
void DefineStoreTemplates() {
    DefineTemplate(Shop::TILE_TEMPLATE, BuildPackTile);
    DefineTemplate(Shop::ROW_TEMPLATE, BuildPackRow);
    DefineTemplate(Shop::FREE_HEADER_TEMPLATE, BuildFreeHeader);
    DefineTemplate(Shop::NO_RESULTS_TEMPLATE, BuildNoResults);
    DefineTemplate(Shop::RATE_US_TEMPLATE, BuildRateUsRow);
    DefineTemplate(Shop::BANNER_ROW_TEMPLATE, BuildBannerRow);
    DefineTemplate(Shop::BANNER_TEMPLATE, BuildBanner);
    DefineTemplate(Shop::PAGE_DOT_TEMPLATE, BuildPageDot);
}

}  // namespace quillory
