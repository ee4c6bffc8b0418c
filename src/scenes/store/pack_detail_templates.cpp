/*
 * Builds the objects that the store makes by template name as packs are shown.
 * DefinePackDetailTemplates registers three builders; each receives a bare object, sizes it, adds
 * its controller and stores links to the new pictures and texts in that controller's fields. Texts
 * start empty, and each picture goes through PictureWell, which ties a fetcher to its image and
 * spinner. Parts added later lie over earlier ones, so the order of calls matters.
 */
#include "scenes/store/pack_detail_templates.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "store/detail/load_free_pack_image.h"
#include "store/detail/recomended_pack_item.h"
#include "store/detail/shop_cell.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/discovery/new_pack_popup_controller.h"

namespace quillory {

namespace {

using namespace kit;
using namespace theme;

constexpr Insets FRAME{STEP, STEP, STEP, STEP};
constexpr float SPINNER_SIZE = 6 * STEP;
constexpr float GIFT_SIZE = 20 * STEP;

constexpr Vec2 RELATED_PACK_SIZE{458, 304};
constexpr float RELATED_NAME_HEIGHT = 4 * STEP;

constexpr Vec2 ANNOUNCEMENT_SIZE{1000, 1280};
constexpr Vec2 ANNOUNCED_PICTURE_SIZE{675, 576};

/// A shaded well in a paper frame, with a spinner until its picture comes.
PictureFetch& PictureWell(Object& frame, const Spot& spot, std::string pictureName) {
    Object& well = Fill(frame, "Well", spot, PAPER_SHADE).Owner();
    auto& picture = well.Add<PictureFetch>();
    picture.image = Picture(well, std::move(pictureName), Whole());
    picture.indicator = Spinner(well, "Spinner", Centred(Vec2(SPINNER_SIZE)));
    return picture;
}

// Added after the picture well and with the same insets, so once active it covers exactly the
// picture's area. It starts inactive, and both wrappings of a column link back to the same
// ShopImageCell.
Object& GiftWrapping(Object& frame, ShopImageCell& column) {
    Object& wrapping = Group(frame, "Free Pack", Whole(FRAME));
    wrapping.SetActive(false);
    auto& loader = wrapping.Add<QLLoadFreePackImage>();
    loader.shopImageCell = column;
    loader.textureBG = Picture(wrapping, "Paper", Whole());
    loader.gift = Picture(wrapping, "Gift", Centred(Vec2(GIFT_SIZE)));
    return wrapping;
}

/// `side` is 1 for the upper one and -1 for the lower.
ShopCell& Thumbnail(ShopImageCell& column, std::string name, float side) {
    // Half the height left over by one thumbnail: (1056 - 512) / 2 = 272 up or down from the
    // middle. The two then touch the column's ends, with 1056 - 2 * 512 = 32 between them.
    const Vec2 offset{0, side * (COLUMN_SIZE.y - THUMBNAIL_SIZE.y) / 2};
    Object& object = Group(column.Owner(), std::move(name), Centred(THUMBNAIL_SIZE, offset));
    // Undressed: the buttons of a collapsed strip are disabled, and its pictures must not pale.
    object.Add<Button>().OnTap(column, &ShopImageCell::OnImagesSelected);
    Object& frame = Panel(object, "Frame", Whole());
    auto& cell = object.Add<ShopCell>();
    cell.picture = PictureWell(frame, Whole(FRAME), "texure");
    cell.freePack = GiftWrapping(frame, column);
    return cell;
}

void BuildColumn(Object& object) {
    object.Place(anchor::LEFT, {0, 0}, COLUMN_SIZE);
    auto& column = object.Add<ShopImageCell>();
    column.cell1 = Thumbnail(column, "Cell 1", 1);
    column.cell2 = Thumbnail(column, "Cell 2", -1);
}

void BuildRelatedPack(Object& object) {
    object.SetSize(RELATED_PACK_SIZE);
    auto& item = object.Add<QLRecomendedPackItem>();
    Object& look = Dress(object.Add<Button>().OnTap(item, &QLRecomendedPackItem::OpenSubcategory));
    Rounded(look, "Face", Whole(), PAPER);
    // The bottom inset equals the height of the name, so the two never overlap: the picture gets
    // 458 - 32 = 426 by 304 - 16 - 64 = 224.
    item.picture = PictureWell(look, Whole({STEP, STEP, STEP, RELATED_NAME_HEIGHT}), "Picture");
    item.text =
        Label(look, "Name", Bottom(RELATED_NAME_HEIGHT, {.left = STEP, .right = STEP}), "", STRONG, INK);
    item.newTag =
        Badge(look, "New", At(anchor::TOP_LEFT, {1.5f * STEP, -1.5f * STEP}, {7 * STEP, 3 * STEP}), "NEW");
}

void BuildAnnouncement(Object& object) {
    object.Stretch();
    auto& popup = object.Add<QLNewPackPopupController>();
    Backdrop(object, "Backdrop");
    Object& card = Card(object, "Card", ANNOUNCEMENT_SIZE, "");
    // A line of text across the card, `top` being measured down from the card's upper edge.
    const auto line = [](float height, float top) { return Top(height, {CARD_MARGIN, top, CARD_MARGIN, 0}); };
    // The card makes its own title, so it is looked up by name; the name must stay the one the kit
    // gives it.
    popup.header = card.FindChild("Title")->Require<Text>();
    popup.message = Label(card, "Message", line(7 * STEP, CARD_HEADER - STEP), "", BODY, INK_SOFT);
    // Starts 288 down and is 576 high, so it ends at 864, which leaves 32 before the name at 896.
    // The count follows at 976, right where the name's 80 end. Moving one means moving those
    // below.
    popup.picture = PictureWell(card, At(anchor::TOP, {0, -18 * STEP}, ANNOUNCED_PICTURE_SIZE), "Picture");
    popup.packName = Label(card, "Name", line(5 * STEP, 56 * STEP), "", BUTTON, INK);
    popup.numberOfPics = Label(card, "Count", line(4 * STEP, 61 * STEP), "", BODY, INK_SOFT);
    TextButton(card, "Button - Pack", At(anchor::BOTTOM, {0, CARD_MARGIN}, {32 * STEP, BUTTON_HEIGHT}),
               "VIEW PACK")
        .OnTap(popup, &QLNewPackPopupController::OnPackButtonPressed);
    CloseButton(card).OnTap(popup, &QLNewPackPopupController::OnCloseButtonPressed);
}

}  // namespace

void DefinePackDetailTemplates() {
    DefineTemplate(COLUMN_TEMPLATE, BuildColumn);
    DefineTemplate(StackScrollingShop::RELATED_PACK_TEMPLATE, BuildRelatedPack);
    DefineTemplate(QLNewPackPopupController::TEMPLATE, BuildAnnouncement);
}

}  // namespace quillory
