/*
 * Builds the shop's page for a single pack: a bar with its name, a row of facts with the Get
 * button, a sideways strip of picture columns and the download's progress. Nothing of a pack is
 * filled in here; the texts are empty and the strip has no columns. The builders instead hand
 * their parts to ShopImagesController, and the strip's own parts to StackScrollingShop. Both
 * controllers therefore depend on every one of these fields being set before the page is first
 * shown.
 */
#include "scenes/store/pack_detail.h"

#include "core/screen_names.h"
#include "engine/ui/row_layout.h"
#include "net/store_kit_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu_scene.h"
#include "scenes/store/pack_detail_templates.h"
#include "store/detail/shop_images_controller.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/shop_view_controller.h"
#include "widgets/subcategory_progress.h"

namespace quillory {

namespace {

using namespace kit;
using namespace theme;

constexpr float MARGIN = 2 * STEP;
constexpr float FACTS_HEIGHT = 9 * STEP;
constexpr Vec2 GET_SIZE{22 * STEP, FINGER};
// Clears the back button, with a margin on either side of it.
constexpr float TITLE_LEFT = MARGIN + FINGER + MARGIN;
/// Set in at the left so that on a 4:3 screen the third column runs off the edge, and invites a swipe.
constexpr Insets STRIP_INSETS{
    .left = 3 * STEP, .top = MENU_BAR_HEIGHT + FACTS_HEIGHT, .bottom = QLStoreKitHandler::BAR_HEIGHT};

constexpr float RELATED_TITLE_HEIGHT = 3 * STEP;
constexpr float RELATED_CARD_PADDING = 1.5f * STEP;
/// Brings the related packs' card level with the columns.
constexpr float RELATED_CARD_DROP = 20 - ShopImagesController::paddingTop;

void BuildBar(Object& panel, ShopImagesController& view) {
    Object& bar = Group(panel, "Bar", Top(MENU_BAR_HEIGHT));
    IconButton(bar, "Button - Back", At(anchor::LEFT, {MARGIN, 0}, Vec2(FINGER)), Icon::Back, tone::ON_INK)
        .OnTap(view, &ShopImagesController::BackButtonPressed);
    view.subCategoryName = Label(bar, "Name", Whole({.left = TITLE_LEFT, .right = PROFILE_BUTTON_ROOM}), "",
                                 TITLE, PAPER, anchor::LEFT);
}

void BuildFacts(Object& panel, ShopImagesController& view) {
    Object& facts = Group(panel, "Facts", Top(FACTS_HEIGHT, {MARGIN, MENU_BAR_HEIGHT, MARGIN, 0}));
    Glyph(facts, "Icon", Left(FINGER), Icon::Piece, 4 * STEP, PAPER_SOFT);
    view.numberOfPics = Label(facts, "Count", Left(30 * STEP, {.left = FINGER + MARGIN}), "", BUTTON,
                              PAPER_SOFT, anchor::LEFT);
    // Ends one margin to the left of the Get button: 22 STEP for the button and 2 for the margin.
    view.price = Label(facts, "Status", Right(20 * STEP, {.right = GET_SIZE.x + MARGIN}), "", BUTTON, AMBER,
                       anchor::RIGHT);
    view.buyButton = TextButton(facts, "Button - Get", At(anchor::RIGHT, {0, 0}, GET_SIZE), "GET", tone::MAIN,
                                Icon::Download)
                         .OnTap(view, &ShopImagesController::PurchaseSubcategory);
}

void BuildRelatedPanel(StackScrollingShop& strip) {
    Object& panel =
        Group(strip.Owner(), "Panel - Recommendations",
              At(anchor::RIGHT, {0, 0}, {StackScrollingShop::RELATED_PANEL_WIDTH, COLUMN_SIZE.y}));
    panel.SetPivot(anchor::CENTRE);
    // Hidden in two ways, as inactive and, below, with an alpha of 0. Showing the panel takes
    // undoing both.
    panel.SetActive(false);
    strip.recommendationPanel = panel;
    strip.recommendedCanvasGroup = panel.Add<CanvasGroup>();
    strip.recommendedCanvasGroup->SetAlpha(0);

    // The card is as long as its packs need.
    const Spot cardSpot = Top(0, {STEP, RELATED_CARD_DROP, MARGIN, 0});
    Object& card = Rounded(panel, "Card", cardSpot, INK_RAISED).Owner();
    card.Add<RowLayout>(STEP, RELATED_CARD_PADDING, Axis::Vertical);
    // The width is read from the card, so it follows the panel's width; the card must already have
    // its place.
    const Vec2 titleSize{card.Size().x - 2 * STEP, RELATED_TITLE_HEIGHT};
    Label(card, "Title", Centred(titleSize), "YOU MAY ALSO LIKE", STRONG, PAPER);
    // The packs go into a layout of their own inside the card's. As the grid grows, the card grows
    // with it and the title stays on top.
    strip.grid = card.AddChild("Grid");
    strip.grid->Add<RowLayout>(STEP, 0.0f, Axis::Vertical);
}

void BuildStrip(Object& panel, ShopImagesController& view) {
    // Its insets begin below the bar and the facts, and keep the height of the store handler's bar
    // free at the bottom.
    ScrollView& scroller = Scroller(panel, "Strip", Whole(STRIP_INSETS), Axis::Horizontal);
    auto& strip = scroller.Owner().Add<StackScrollingShop>();
    // The distance between columns comes from the view, but their size from the column template. A
    // change to one does not carry over to the other, so check both.
    strip.itemsHorizontalDistance = ShopImagesController::imagesCellWidth;
    strip.cellWidth = COLUMN_SIZE.x;
    strip.cellHeight = COLUMN_SIZE.y;
    strip.stackCanvasGroup = scroller.Owner().Add<CanvasGroup>();
    // A collapse brings a column's two pictures together at its middle when the pile is a third higher than
    // it.
    strip.StackedItemsHolder =
        Group(scroller.Owner(), "Pile", At(anchor::LEFT, {0, 0}, {0, COLUMN_SIZE.y * 4 / 3}));
    // It was added after the scroller's own children. Moved to the front of the order, it is drawn
    // beneath the columns instead of over them.
    strip.StackedItemsHolder->SetAsFirstSibling();
    BuildRelatedPanel(strip);

    view.subcategoryStackScroller = strip;
    view.imagesGrid = scroller.Content();
    view.imagePrefeb = COLUMN_TEMPLATE;
}

/// Below where the collapsed strip lies.
void BuildDownloadState(Object& panel, ShopImagesController& view) {
    Object& area = Group(panel, "Download", Whole(STRIP_INSETS));
    // The area has the strip's insets, so both share a centre. From there the bar's middle lies 5
    // STEP below a thumbnail's lower edge and the message's middle 10 STEP below it, which leaves
    // 2 STEP clear between bar and message.
    const float barY = -THUMBNAIL_SIZE.y / 2 - 5 * STEP;
    Slider& bar = ProgressBar(area, "Progress", Centred({THUMBNAIL_SIZE.x, 2 * STEP}, {0, barY}), INK_RAISED);
    view.progressSlider = bar.Owner().Add<QLSubcategoryProgress>();
    view.downloadMsg =
        Label(area, "Message", Centred({80 * STEP, 4 * STEP}, {0, barY - 5 * STEP}), "", BODY, PAPER);
}

}  // namespace

ShopImagesController& BuildPackDetail(Object& shopCanvas, ShopViewController& shop) {
    Object& panel = Group(shopCanvas, screen::SHOP_SUBCATEGORY);
    panel.tag = ShopImagesController::TAG;
    // The page waits out of place as well as inactive, so opening it means both moving it and
    // switching it on.
    panel.SetLocalPosition(ShopImagesController::HIDDEN_POSITION);
    panel.SetActive(false);
    auto& view = panel.Add<ShopImagesController>();
    // The page and the shop are tied both ways: the view knows its shop, and the shop gets the
    // panel below.
    view.shopView = shop;
    // Made before the other parts, so that it lies behind them.
    view.shopImageBG = Blocker(panel, "Background", Whole(), INK).Owner();
    shop.shopImagePanel = panel;

    BuildBar(panel, view);
    BuildFacts(panel, view);
    BuildStrip(panel, view);
    BuildDownloadState(panel, view);
    return view;
}

}  // namespace quillory
