/*
 * Builds one store tile and links its parts to the ShopSubcategory on the same object, which
 * answers the taps. Nearly everything hangs on the button's dressed look and so pales with it. The
 * order of building is the order of layers: the ornament lies behind the frames, and the picture,
 * name, badges and buttons lie over them.
 */
#include "scenes/store/pack_tile.h"

#include "net/picture_fetch.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "store/shop_subcategory.h"
#include "widgets/subcategory_progress.h"

namespace quillory {
namespace {

using theme::FINGER;
using theme::STEP;

/// Below the picture, for the name and the download or delete button.
constexpr float FOOT = 136;
constexpr float PICTURE_FRAME = 14;
// Leaves a picture of 410 - 28 = 382 by 490 - 14 - 136 = 340 in a tile of TILE_SIZE. The well, the
// archived text and the badges share these insets, so they stay aligned.
constexpr Insets PICTURE_INSETS{PICTURE_FRAME, PICTURE_FRAME, PICTURE_FRAME, FOOT};
constexpr float DISC = 84;
constexpr float BADGE_HEIGHT = 52;
constexpr float ORNAMENT = 76;

/// A star that rises from behind the card.
void BuildOrnament(Object& look, ShopSubcategory& tile) {
    // A point half the star's size below the card's top edge. The star centred on it reaches from
    // that edge to 76 below, wholly behind the frame, so a local position of zero means hidden.
    Object& hideout = kit::Group(look, "Ornament", kit::At(anchor::TOP, {0, -ORNAMENT / 2}, {0, 0}));
    tile.TopContainer = kit::Group(hideout, "TopContainer", kit::Centred(Vec2(ORNAMENT)));
    kit::RoundFace(*tile.TopContainer, "Star", kit::tone::AMBER, Icon::Star, ORNAMENT);
}

void BuildPicture(Object& look, ShopSubcategory& tile) {
    const kit::Spot spot = kit::Whole(PICTURE_INSETS);
    Object& well = kit::Fill(look, "Well", spot, theme::PAPER_SHADE).Owner();
    tile.image = kit::Picture(well, "Image", kit::Whole());
    tile.picture = tile.Owner().Add<PictureFetch>();
    tile.picture->image = tile.image;
    tile.picture->indicator = kit::Spinner(well, "Indicator", kit::Centred(Vec2(80)));

    tile.overLay = kit::Fill(well, "Overlay", kit::Whole(), theme::DIM).Owner();
    tile.progressSlider = kit::ProgressBar(well, "Progress", kit::Centred({288, 24}), theme::PAPER)
                              .Owner()
                              .Add<QLSubcategoryProgress>();
    // Outside the look, which pales while the tile is locked.
    tile.archivedText = kit::Label(tile.Owner(), "Archived", spot, "", theme::BUTTON, theme::PAPER);
}

void BuildBadges(Object& look, ShopSubcategory& tile) {
    Object& badges = kit::Group(look, "Badges", kit::Whole(PICTURE_INSETS));
    const auto badge = [&](const char* name, Vec2 corner, const char* text, float width) -> Object& {
        // Points from the corner towards the middle, so one formula serves each corner. With
        // anchors running from 0 to 1, the top left gives (0.5, -0.5) * 2 * 16 = (16, -16), which
        // is right and down.
        const Vec2 inwards = (anchor::CENTRE - corner) * 2.0f * STEP;
        return kit::Badge(badges, name, kit::At(corner, inwards, {width, BADGE_HEIGHT}), text);
    };
    tile.newBG = badge("Badge - New", anchor::TOP_LEFT, "NEW", 112);
    tile.TagPremium = badge("Badge - Premium", anchor::BOTTOM_LEFT, "PREMIUM", 188);
}

void BuildButtons(Object& look, ShopSubcategory& tile) {
    const auto button = [&](const char* name, const kit::Spot& spot, Icon icon, kit::Tone tone,
                            void (ShopSubcategory::*tapped)()) -> Object& {
        return kit::IconButton(look, name, spot, icon, tone, DISC).OnTap(tile, tapped).Owner();
    };
    // Centres the finger-sized button in the foot: (136 - 112) / 2 = 12 above and below. Delete
    // and download share this spot, so they would lie on top of each other if both were shown.
    const kit::Spot besideName = kit::At(anchor::BOTTOM_RIGHT, {-4, (FOOT - FINGER) / 2}, Vec2(FINGER));
    tile.deleteTag = button("Button - Delete", besideName, Icon::Delete, {theme::PAPER_SHADE, theme::CORAL},
                            &ShopSubcategory::DeletePack);
    tile.downloadTag = button("Button - Download", besideName, Icon::Download, kit::tone::MAIN,
                              &ShopSubcategory::DownloadPack);
    tile.Archive = button("Button - Archive", kit::At(anchor::TOP_RIGHT, Vec2(-PICTURE_FRAME), Vec2(FINGER)),
                          Icon::Archive, kit::tone::PAPER, &ShopSubcategory::ArchivePack);
}

}  // namespace

// The tile component comes first because the button and the helpers need it.
void BuildPackTile(Object& object) {
    object.Place(anchor::TOP_LEFT, {0, 0}, TILE_SIZE);
    auto& tile = object.Add<ShopSubcategory>();
    Object& look = kit::Dress(object.Add<Button>().OnTap(tile, &ShopSubcategory::SubcategorySelected));
    BuildOrnament(look, tile);
    tile.borderSimple = kit::Rounded(look, "Frame", kit::Whole(), theme::PAPER).Owner();
    // Covers the same area as the plain frame and lies over it, so the plain one is hidden while
    // this one shows.
    tile.borderPremium = kit::Rounded(look, "Frame - Premium", kit::Whole(), theme::AMBER).Owner();
    BuildPicture(look, tile);
    // The right inset keeps the name clear of the button's disc, leaving 410 - 24 - 112 = 274 for
    // the text.
    tile.label = kit::Label(look, "Name", kit::Bottom(FOOT, {.left = 24, .right = FINGER}), "", theme::STRONG,
                            theme::INK, anchor::LEFT);
    tile.snowObject = kit::SnowCap(look);
    // Low enough to leave the row's title clear.
    tile.snowObject->SetAnchoredPosition({0, -PICTURE_FRAME});
    tile.heartObject = kit::Hearts(look, kit::At(anchor::BOTTOM_RIGHT, {-STEP, FOOT}, Vec2(104)));
    BuildBadges(look, tile);
    BuildButtons(look, tile);
    // Comes last, when the fields set above are all linked.
    tile.SetDefaultState();
}

}  // namespace quillory
