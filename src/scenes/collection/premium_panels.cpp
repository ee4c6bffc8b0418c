#include "scenes/collection/premium_panels.h"

#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "net/store_kit_handler.h"
#include "scenes/kit/kit.h"

namespace quillory {

using namespace kit;
using theme::STEP;

namespace {

/// The cards stand in the lower corners, but no further from the middle than this.
constexpr float FURTHEST_FROM_MIDDLE = 1280;
constexpr float EDGE_MARGIN = 2 * STEP;
constexpr float BOTTOM_MARGIN = QLStoreKitHandler::BAR_HEIGHT + STEP;
constexpr float CARD_WIDTH = 424;

/// The pack card is laid out round a picture 544 wide, and scaled down to fit its corner.
constexpr Vec2 PACK_CARD{576, 562};
constexpr float PACK_CARD_SCALE = CARD_WIDTH / PACK_CARD.x;
constexpr float PACK_BUTTON_HEIGHT = 112;
constexpr theme::Type PACK_CARD_TYPE{theme::Weight::Bold, 42};

constexpr Vec2 COUNTDOWN_CARD{CARD_WIDTH, 264};
constexpr Vec2 DIGIT_BOX{88, 88};
constexpr float DIGIT_PITCH = 96;

float SideMargin() {
    return std::max(EDGE_MARGIN, WorldSize().x / 2 - FURTHEST_FROM_MIDDLE);
}

/// It hides the offer's play icon while it shows.
Object& CoveringIcon(Object& offer, std::string name, Icon icon) {
    Object& patch = Fill(offer, std::move(name), At(anchor::LEFT, {20, 0}, Vec2(64)), theme::AMBER).Owner();
    Glyph(patch, "Icon", Whole(), icon, 56, theme::INK);
    return patch;
}

void AddPackCaptions(Object& card, QLMyCollectionMenu& menu) {
    Object& captions = Group(card, "Name Plate");
    menu.NamePlaceHolder = captions;
    menu.SubCatName = Label(captions, "Name", Top(64, {STEP, 6, STEP, 0}), "", PACK_CARD_TYPE, theme::INK);

    const Spot below = At(anchor::BOTTOM, {0, -PACK_BUTTON_HEIGHT - STEP}, {PACK_CARD.x, PACK_BUTTON_HEIGHT});
    Object& offer = Panel(captions, "Offer", below, theme::AMBER);
    menu.TapToPlay =
        Label(offer, "Label", Whole({.left = 4 * STEP, .right = STEP}), "", PACK_CARD_TYPE, theme::INK);
    Glyph(offer, "Play Icon", Left(64, {.left = 20}), Icon::Play, 56, theme::INK);
    menu.DownloadIcon = CoveringIcon(offer, "Download Icon", Icon::Download);
    menu.StoreIcon = CoveringIcon(offer, "Store Icon", Icon::Shop);
}

Text& Digits(Object& timer, float column, const char* unit) {
    const float x = column * DIGIT_PITCH;
    Object& box =
        Rounded(timer, unit, At(anchor::BOTTOM, {x, 68}, DIGIT_BOX), theme::INK_RAISED, STEP).Owner();
    Label(timer, "Unit", At(anchor::BOTTOM, {x, 22}, {DIGIT_PITCH, 40}), unit, theme::SMALL,
          theme::PAPER_SOFT);
    return Label(box, "Value", Whole(), "", theme::BUTTON, theme::PAPER);
}

void AddHeading(Object& parent, const char* text) {
    Label(parent, "Heading", Top(48, {STEP, 2 * STEP, STEP, 0}), text, theme::STRONG, theme::AMBER);
}

}  // namespace

void BuildPremiumPanel(Object& screen, QLMyCollectionMenu& menu) {
    const float bottom = BOTTOM_MARGIN + (PACK_BUTTON_HEIGHT + STEP) * PACK_CARD_SCALE;
    Object& panel = Group(screen, "Premium UI", At(anchor::BOTTOM_RIGHT, {-SideMargin(), bottom}, PACK_CARD));
    panel.SetScale(PACK_CARD_SCALE);
    Object& card =
        Panel(Dress(panel.Add<Button>().OnTap(menu, &QLMyCollectionMenu::OnPremiumSubcategoryClicked)),
              QLImageCellScript::PREMIUM_BACKDROP, Whole());
    card.Add<BoxCollider>();
    Art(card, "piece", Centred(Vec2(200), {0, -28}), theme::PAPER_SHADE);
    menu.PremiumImage = Picture(card, "Image", Whole());
    AddPackCaptions(card, menu);
    menu.PremiumUI = panel;
    panel.SetActive(false);
}

void BuildCountdownPanel(Object& screen, FilmStripScrollHandler& strip) {
    Object& card = Panel(screen, "Timer BG",
                         At(anchor::BOTTOM_LEFT, {SideMargin(), BOTTOM_MARGIN}, COUNTDOWN_CARD), theme::INK);
    Object& timer = Group(card, "Premium Image Timer");
    AddHeading(timer, "NEXT PICTURE IN");
    strip.timerDayText = Digits(timer, -1.5f, "days");
    strip.timerHourText = Digits(timer, -0.5f, "hrs");
    strip.timerMinuteText = Digits(timer, 0.5f, "min");
    strip.timerSecondText = Digits(timer, 1.5f, "sec");

    Object& note = Group(card, "Static Text");
    AddHeading(note, "EARLIER PICTURE");
    Label(note, "Text", Whole({2 * STEP, 88, 2 * STEP, 24}),
          "With its pack you can play this picture whenever you like.", theme::SMALL, theme::PAPER);

    strip.TimerBG = card;
    strip.PremiumImageTimer = timer;
    strip.StaticText = note;
    strip.HideTimer();
}

}  // namespace quillory
