/*
 * Builds the rows of the store and what they hold besides pack tiles. The pack, rate-us and banner
 * rows share Row, which gives them their height, a surface to drag and a sideways scroll view; the
 * other builders make the contents, such as the free header, a banner or a page dot. Each adds its
 * controller and links the parts to it, while texts that depend on the pack or promotion are left
 * empty.
 */
#include "scenes/store/store_rows.h"

#include "engine/ui/row_layout.h"
#include "menus/hub/rateus_banner_script.h"
#include "net/picture_fetch.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/store/pack_tile.h"
#include "store/shop_promotion.h"
#include "store/shop_row.h"
#include "store/shop_view_controller.h"
#include "widgets/load_free_image.h"
#include "widgets/snap_rotating_scroll.h"

namespace quillory {
namespace {

using Shop = ShopViewController;
using theme::STEP;

/// Titles and cards line up with a row's first tile.
constexpr float MARGIN = ShopRow::START.x;
// The tiles' start lies below the row's top, where y is negative, so the sign is turned to get a
// height. The title thus fills exactly the room above the first tile.
constexpr float TITLE_HEIGHT = -ShopRow::START.y;
constexpr float FREE_HEADER_WIDTH = 680;
constexpr int BANNER_SECONDS = 5;
/// Far enough for the longest line of text to stand out against the brightest picture.
constexpr float SHADE_WIDTH = 1600;

/// What every row is: a band across the store that scrolls sideways.
ScrollView& Row(Object& object) {
    object.Place(anchor::TOP, {0, 0}, {0, Shop::ROW_HEIGHT});
    // An image that can't be seen but still takes touches, so a drag may begin in the gaps between
    // tiles as well as on them.
    object.Add<Image>(CLEAR).raycastTarget = true;
    return object.Add<ScrollView>(kit::Group(object, Shop::CONTENT_PANEL, kit::Left(0)), Axis::Horizontal);
}

/// Rounds off a picture's corners by covering them with the store's ink.
void RoundOff(Object& picture) {
    constexpr float COVER = 12;
    // The ring lies just outside the picture: it starts 12 beyond the edges and is 12 thick. Its
    // outer radius of 24 + 12 = 36 leaves an inner one of 24, and the ink between covers the
    // square corners. This works only over a background of the same ink, and only if the ring is
    // added after whatever it must cover.
    kit::Outline(picture, "Corners", kit::Whole(Insets::All(-COVER)), theme::INK, COVER,
                 theme::CORNER + COVER);
}

// Heights are measured from the card's middle, upwards: the badge at 144, the title at 32, the
// promotion's name at -64 and the count at -144. Each line's box is 1.4 times its type size, so
// the title of 96 gets 134.4.
void BuildBannerTexts(Object& card, ShopPromotion& banner) {
    const auto line = [&](const char* name, float y, theme::Type type, Color color) -> Text& {
        return kit::Label(card, name, kit::At(anchor::LEFT, {5 * STEP, y}, {900, type.size * 1.4f}), "", type,
                          color, anchor::LEFT);
    };
    Object& badge = kit::Badge(card, "Badge", kit::At(anchor::LEFT, {5 * STEP, 144}, {0, 60}), "");
    banner.featuredBg = badge.Require<Image>();
    banner.featuredLabel = badge.FindChild("Label")->Require<Text>();
    banner.title = line("Title", 32, {theme::Weight::Bold, 96}, theme::PAPER);
    banner.nameCategory = line("Promotion Name", -64, {theme::Weight::Medium, 48}, theme::PAPER);
    banner.puzzleCount = line("Count", -144, theme::STRONG, theme::AMBER);
}

}  // namespace

void BuildPackRow(Object& object) {
    auto& row = object.Add<ShopRow>();
    // Negative insets widen the picture past the row, by half the fitted margin at each side.
    const float overhang = -Shop::FITTED_MARGIN / 2;
    row.background = kit::Picture(object, "Background", kit::Whole({.left = overhang, .right = overhang}));
    row.title = kit::Label(object, "Title", kit::Top(TITLE_HEIGHT, {.left = MARGIN + 4, .right = MARGIN}), "",
                           theme::BUTTON, theme::PAPER, anchor::LEFT);
    // Changes a copy of the current style, so the font, size and colour given to the label are
    // kept.
    TextStyle style = row.title->Style();
    style.capitals = true;
    row.title->SetStyle(style);
    // Row also places the object and sets its height. Called after the background and title, it
    // puts the content over both; tiles belong in this content, not in the row itself.
    row.content = Row(object).Content();
}

void BuildFreeHeader(Object& object) {
    // As high as a tile, so it lines up with the tiles beside it.
    object.Place(anchor::TOP_LEFT, {0, 0}, {FREE_HEADER_WIDTH, TILE_SIZE.y});
    kit::Rounded(object, "Face", kit::Whole(), theme::TEAL);
    const kit::Spot gift = kit::At(anchor::TOP, {0, -STEP}, Vec2(320));
    auto& season = object.Add<QLLoadFreeImage>();
    season.image1 = kit::Art(object, "gift", gift).Owner();
    season.image2 = kit::Art(object, "gift_hearts", gift).Owner();
    // Both pictures lie in the same spot and start hidden, so the header shows no gift until one
    // of them is activated.
    season.image1->SetActive(false);
    season.image2->SetActive(false);
    // Stands on the caption: the caption fills 36 to 84 from the bottom, and the headline 84 to
    // 156.
    kit::Label(object, "Headline", kit::Bottom(72, {.bottom = 84}), "Ready to play",
               {theme::Weight::Bold, 56}, theme::PAPER);
    kit::Label(object, "Caption", kit::Bottom(48, {.bottom = 36}), "Pick a pack and start piecing",
               theme::BODY, theme::PAPER);
}

void BuildNoResults(Object& object) {
    object.Stretch(Insets::All(TITLE_HEIGHT));
    kit::Label(object, "Label", kit::Whole(), "", {theme::Weight::Medium, 44}, theme::PAPER_SOFT);
}

void BuildRateUsRow(Object& object) {
    // The scroll view's content stays empty here. The card is added to the row itself, so it
    // doesn't move sideways.
    Row(object);
    auto& script = object.Add<QLRateusBannerScript>();
    script.image = kit::Picture(object, "Card", kit::Whole({MARGIN, 2 * STEP, MARGIN, 3 * STEP}));
    Object& card = script.image->Owner();
    RoundOff(card);
    kit::Label(card, "Title", kit::Centred({1200, 96}, {0, 136}), "Enjoying Quillory?", theme::TITLE,
               theme::PAPER);
    kit::Label(card, "Caption", kit::Centred({1200, 56}, {0, 48}),
               "Leave a rating, or tell us what could be better.", theme::BODY, theme::PAPER);
    // With centres 236 to each side and a width of 440, the two buttons are 472 - 440 = 32 apart.
    const Vec2 size{440, theme::BUTTON_HEIGHT};
    kit::TextButton(card, "Button - Rate", kit::Centred(size, {-236, -112}), "RATE US", kit::tone::AMBER,
                    Icon::Star)
        .OnTap(script, &QLRateusBannerScript::RateusButtonTap);
    kit::TextButton(card, "Button - Feedback", kit::Centred(size, {236, -112}), "FEEDBACK", kit::tone::PAPER,
                    Icon::Mail)
        .OnTap(script, &QLRateusBannerScript::FeedbackButtonTap);
}

void BuildBannerRow(Object& object) {
    ScrollView& scroll = Row(object);
    scroll.takesWheel = false;
    // No gap between banners, so each begins where the one before it ends.
    scroll.Content().Add<RowLayout>(0.0f);
    auto& carousel = object.Add<SnapRotatingScroll>();
    carousel.autoScroll = true;
    carousel.autoScrollAfterTime = BANNER_SECONDS;
    carousel.updatePagination = true;
}

void BuildBanner(Object& object) {
    // Made without a width. The card is laid out by insets from this object, so it has no usable
    // size until the object is given one.
    object.Place(anchor::LEFT, {0, 0}, {0, Shop::ROW_HEIGHT});
    auto& banner = object.Add<ShopPromotion>();
    // A banner is as wide as the store, and so reaches beyond its row at the right.
    const kit::Spot spot = kit::Whole({MARGIN, 2 * STEP, MARGIN + Shop::FITTED_MARGIN, 44});
    Object& card = kit::Blocker(object, "Card", spot, theme::INK_RAISED).Owner();
    object.Add<Button>().OnTap(banner, &ShopPromotion::SubcategorySelected);
    banner.picture = object.Add<PictureFetch>();
    banner.picture->image = kit::Picture(card, "Image", kit::Whole());
    banner.picture->indicator =
        kit::Spinner(card, "Indicator", kit::Centred(Vec2(96), {320, 0}), theme::PAPER);
    // Lies over the picture and under the texts. The lines end at 80 + 900 = 980, well within the
    // shade's 1600. The corners come after it, since they must cover the shade as well as the
    // picture.
    kit::Gradient(card, "Shade", kit::Left(SHADE_WIDTH), theme::DIM.WithAlpha(0.9f), anchor::LEFT);
    RoundOff(card);
    BuildBannerTexts(card, banner);
}

void BuildPageDot(Object& object) {
    object.Place(anchor::CENTRE, {0, 0}, Vec2(PAGE_DOT));
    const auto dot = [&](const char* name, Color color) -> Object& {
        return kit::Rounded(object, name, kit::Whole(), color, 2 * PAGE_DOT).Owner();
    };
    // Both dots fill the same area, and the toggle's state decides which one shows.
    kit::ShowByState(object.Add<Toggle>(), dot("On", theme::PAPER),
                     dot("Off", theme::PAPER.WithAlpha(0.25f)));
}

}  // namespace quillory
