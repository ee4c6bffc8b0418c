#include "scenes/collection/premium_panels.h"

#include <functional>

#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "scenes/collection/premium_layout.h"
#include "scenes/kit/kit.h"

namespace quillory {

using namespace kit;
using theme::STEP;

namespace {

/// The pack card is laid out round a picture 544 wide, with its offer hanging below, and is drawn at most at
/// this scale; below the smallest, its type would be too small to read.
constexpr Vec2 PACK_CARD{576, 562};
constexpr float PACK_BUTTON_HEIGHT = 112;
constexpr Vec2 PACK_OUTLINE{PACK_CARD.x, PACK_CARD.y + PACK_BUTTON_HEIGHT + STEP};
constexpr float PACK_CARD_SCALE = 0.736f;
constexpr theme::Type PACK_CARD_TYPE{theme::Weight::Bold, 42};
constexpr float SMALLEST_PACK_CARD_SCALE = theme::SMALLEST_TEXT / PACK_CARD_TYPE.size;
constexpr auto PICTURE = QLMyCollectionMenu::PREMIUM_BELOW_NAME;

/// Where the side cards leave too little room, the pack card lies flat below them: the picture as a tile, and
/// beside it a caption card with room for its words on two lines each.
constexpr float FLAT_HEIGHT = 204;
constexpr float FLAT_WIDEST = 600;
/// "TAP TO PLAY" on a line at the smallest type.
constexpr float CAPTION_CARD_LEAST = 224;
constexpr float CAPTION_HALF = 88;
constexpr float CAPTION_INSET = 10;
constexpr float TILE_BORDER = 12;
constexpr float ICON_DISC = 64;

/// The countdown's card, and a flatter one of the same parts for where the side cards come low.
struct CountdownLook {
    Vec2 size;
    float headingTop, digitsBottom, digitHeight, unitsBottom, noteBottom;
};
constexpr CountdownLook TALL_COUNTDOWN{{424, 264}, 2 * STEP, 68, 88, 22, 24};
constexpr CountdownLook FLAT_COUNTDOWN{{424, FLAT_HEIGHT}, 12, 52, 80, 8, 8};
constexpr float DIGIT_BOX_WIDTH = 88;
constexpr float DIGIT_PITCH = 96;
constexpr float UNIT_HEIGHT = 40;

enum class Corner { Left, Right };

/// Puts a card on `screen` at a place worked out for the lower right corner.
Object& CornerGroup(Object& screen, std::string name, const Rect& place, Corner corner, float scale = 1) {
    const float x = corner == Corner::Right ? place.Centre().x : -place.Centre().x;
    Object& group =
        Group(screen, std::move(name), At(anchor::BOTTOM, {x, place.min.y}, place.Size() / scale));
    group.SetScale(scale);
    return group;
}

/// The picture of the pack, in the card's own units; the collection places it over the piece.
void AddPackPicture(Object& holder, QLMyCollectionMenu& menu) {
    Art(holder, "piece", Centred(Vec2(200), PICTURE.position), theme::PAPER_SHADE);
    menu.PremiumImage = Picture(holder, "Image", Whole());
}

Object& Backdrop(Object& panel, QLMyCollectionMenu& menu, const Spot& spot) {
    Object& card =
        Panel(Dress(panel.Add<Button>().OnTap(menu, &QLMyCollectionMenu::OnPremiumSubcategoryClicked)),
              QLImageCellScript::PREMIUM_BACKDROP, spot);
    card.Add<BoxCollider>();
    return card;
}

/// The play icon shows unless one of these covers it.
void AddOfferIcons(Object& parent, QLMyCollectionMenu& menu, const Spot& spot,
                   const std::function<void(Object&, Icon)>& draw) {
    const auto icon = [&](const char* name, Icon shape) -> Object& {
        Object& group = Group(parent, name, spot);
        draw(group, shape);
        return group;
    };
    icon("Play Icon", Icon::Play);
    menu.DownloadIcon = icon("Download Icon", Icon::Download);
    menu.StoreIcon = icon("Store Icon", Icon::Shop);
}

void AddTallCaptions(Object& card, QLMyCollectionMenu& menu) {
    Object& captions = Group(card, "Name Plate");
    menu.NamePlaceHolder = captions;
    menu.SubCatName = Label(captions, "Name", Top(64, {STEP, 6, STEP, 0}), "", PACK_CARD_TYPE, theme::INK);

    const Spot below = At(anchor::BOTTOM, {0, -PACK_BUTTON_HEIGHT - STEP}, {PACK_CARD.x, PACK_BUTTON_HEIGHT});
    Object& offer = Panel(captions, "Offer", below, theme::AMBER);
    menu.TapToPlay =
        Label(offer, "Label", Whole({.left = 4 * STEP, .right = STEP}), "", PACK_CARD_TYPE, theme::INK);
    // On the amber of the offer, a patch of amber hides the play icon.
    AddOfferIcons(offer, menu, Left(64, {.left = 20}), [](Object& patch, Icon icon) {
        Fill(patch, "Patch", Whole(), theme::AMBER);
        Glyph(patch, "Icon", Whole(), icon, 56, theme::INK);
    });
}

void BuildTallPackCard(Object& screen, QLMyCollectionMenu& menu, const Rect& place, float scale) {
    Object& panel = CornerGroup(screen, "Premium UI", place, Corner::Right, scale);
    Object& card = Backdrop(panel, menu, Top(PACK_CARD.y));
    AddPackPicture(card, menu);
    AddTallCaptions(card, menu);
    menu.PremiumUI = panel;
}

/// A picture in a frame of paper: the tile, and where on it the picture lies.
struct Tile {
    Vec2 size;
    float pictureScale;
    Rect picture;
};

/// As wide as the caption card leaves room for, no taller than the card; the pack's picture comes centred
/// in it, and the coming-soon picture, which is a little taller, still inside.
Tile FlatTile(float cardWidth) {
    const float width =
        std::min(FLAT_HEIGHT * PACK_CARD.x / PACK_CARD.y, cardWidth - STEP - CAPTION_CARD_LEAST);
    const Vec2 size{width, width * PACK_CARD.y / PACK_CARD.x};
    const Vec2 picture = PICTURE.size;
    const float scale =
        std::min((size.x - 2 * TILE_BORDER) / picture.x, (size.y - 2 * TILE_BORDER) / picture.y);
    const Vec2 bottom{0, (FLAT_HEIGHT - size.y) / 2};
    return {size, scale, Rect::Around(bottom + size / 2.0f, picture * scale)};
}

void AddFlatCaptions(Object& panel, QLMyCollectionMenu& menu, const Tile& tile) {
    Object& captions = Group(panel, "Name Plate");
    menu.NamePlaceHolder = captions;
    const float width = panel.Size().x - tile.size.x - STEP;
    Object& card = Panel(captions, "Caption Card", Right(width));
    const Insets inside = Insets::All(CAPTION_INSET);
    menu.SubCatName = Label(card, "Name", Top(CAPTION_HALF, inside), "", PACK_CARD_TYPE, theme::INK);
    Object& offer = Rounded(card, "Offer", Bottom(CAPTION_HALF, inside), theme::AMBER).Owner();
    menu.TapToPlay = Label(offer, "Label", Whole({.left = CAPTION_INSET, .right = CAPTION_INSET}), "",
                           PACK_CARD_TYPE, theme::INK);

    // In the picture's lower right corner.
    const Vec2 corner = tile.picture.At(anchor::BOTTOM_RIGHT) + Vec2{-ICON_DISC - STEP / 2, STEP / 2};
    AddOfferIcons(
        captions, menu, At(anchor::BOTTOM_LEFT, corner, Vec2(ICON_DISC)),
        [](Object& disc, Icon icon) { RoundFace(disc, "Face", tone::AMBER.Floating(), icon, ICON_DISC); });
}

void BuildFlatPackCard(Object& screen, QLMyCollectionMenu& menu, const Rect& place) {
    Object& panel = CornerGroup(screen, "Premium UI", place, Corner::Right);
    const Tile tile = FlatTile(place.Size().x);
    Object& card = Backdrop(panel, menu, At(anchor::LEFT, {0, 0}, tile.size));
    Object& holder = Group(card, "Picture", Centred(PACK_CARD, -PICTURE.position * tile.pictureScale));
    holder.SetScale(tile.pictureScale);
    AddPackPicture(holder, menu);
    AddFlatCaptions(panel, menu, tile);
    menu.PremiumUI = panel;
}

Text& Digits(Object& timer, const CountdownLook& look, float column, const char* unit) {
    const float x = column * DIGIT_PITCH;
    Object& box =
        Rounded(timer, unit, At(anchor::BOTTOM, {x, look.digitsBottom}, {DIGIT_BOX_WIDTH, look.digitHeight}),
                theme::INK_RAISED, STEP)
            .Owner();
    Label(timer, "Unit", At(anchor::BOTTOM, {x, look.unitsBottom}, {DIGIT_PITCH, UNIT_HEIGHT}), unit,
          theme::SMALL, theme::PAPER_SOFT);
    return Label(box, "Value", Whole(), "", theme::BUTTON, theme::PAPER);
}

void AddHeading(Object& parent, const CountdownLook& look, const char* text) {
    Label(parent, "Heading", Top(48, {STEP, look.headingTop, STEP, 0}), text, theme::STRONG, theme::AMBER);
}

}  // namespace

void BuildPremiumPanel(Object& screen, QLMyCollectionMenu& menu, std::span<const Rect> keepClear) {
    const float halfWidth = WorldSize().x / 2;
    const float scale = std::min(PACK_CARD_SCALE, LargestClearScale(PACK_OUTLINE, halfWidth, keepClear));
    if (scale >= SMALLEST_PACK_CARD_SCALE) {
        BuildTallPackCard(screen, menu, InLowerCorner(PACK_OUTLINE * scale, halfWidth), scale);
    } else {
        const float width = std::min(FLAT_WIDEST, WidthBeside(keepClear.front(), halfWidth));
        BuildFlatPackCard(screen, menu, InLowerCorner({width, FLAT_HEIGHT}, halfWidth));
    }
    menu.PremiumUI->SetActive(false);
}

void BuildCountdownPanel(Object& screen, FilmStripScrollHandler& strip, std::span<const Rect> keepClear) {
    const float halfWidth = WorldSize().x / 2;
    const bool fits = LargestClearScale(TALL_COUNTDOWN.size, halfWidth, keepClear) >= 1;
    const CountdownLook& look = fits ? TALL_COUNTDOWN : FLAT_COUNTDOWN;
    Object& card = CornerGroup(screen, "Timer BG", InLowerCorner(look.size, halfWidth), Corner::Left);
    Panel(card, "Card", Whole(), theme::INK);

    Object& timer = Group(card, "Premium Image Timer");
    AddHeading(timer, look, "NEXT PICTURE IN");
    strip.timerDayText = Digits(timer, look, -1.5f, "days");
    strip.timerHourText = Digits(timer, look, -0.5f, "hrs");
    strip.timerMinuteText = Digits(timer, look, 0.5f, "min");
    strip.timerSecondText = Digits(timer, look, 1.5f, "sec");

    Object& note = Group(card, "Static Text");
    AddHeading(note, look, "EARLIER PICTURE");
    const float textTop = look.headingTop + 48 + STEP / 2;
    Label(note, "Text", Whole({2 * STEP, textTop, 2 * STEP, look.noteBottom}),
          "With its pack you can play this picture whenever you like.", theme::SMALL, theme::PAPER);

    strip.TimerBG = card;
    strip.PremiumImageTimer = timer;
    strip.StaticText = note;
    strip.HideTimer();
}

}  // namespace quillory
