/*
 * Builds one picture cell and hands its parts to the cell script. BuildPictureCell sets up the
 * root object, hangs a frame and picture on it, and lets the helpers add badges, progress rows and
 * a spinner as children of the picture. Each helper stores what it makes in the script's fields or
 * returns it for storing. The optional parts start inactive, so a new cell shows only its framed
 * picture.
 */
#include "scenes/collection/picture_cell.h"

#include "menus/collection/image_cell.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"

namespace quillory {

using namespace kit;
using theme::STEP;

namespace {

constexpr float FRAME_WIDTH = 24;
// Added on all sides of the frame, because the cell's clipper would otherwise cut off the shadow
// at the frame's edge.
constexpr float SHADOW_ROOM = 3 * STEP;
/// Between the picture's edge and whatever lies on it.
constexpr float INSET = 24;
constexpr Color PLATE = theme::INK.WithAlpha(0.88f);

constexpr Vec2 ROW_SIZE{400, 64};
// Row height plus a gap of 8, so the rows start 24, 96 and 168 below the picture's top.
constexpr float ROW_PITCH = 72;

void AddProgressRows(Object& picture, QLImageCellScript& cell) {
    Vec2 offset{INSET, -INSET};
    for (QLImageCellScript::ProgressRow& each : cell._progress) {
        Object& row = Group(picture, "Progress", At(anchor::TOP_LEFT, offset, ROW_SIZE));
        Rounded(row, "Plate", Whole(), PLATE, ROW_SIZE.y / 2);
        each.row = row;
        each.pieces =
            Label(row, "Pieces", Left(112, {.left = 28}), "", theme::STRONG, theme::PAPER, anchor::LEFT);
        // The label spans 28 to 140 from the left, so the bar starts clear of it at 144 and is 400
        // - 144 - 28 = 228 wide.
        each.bar = ProgressBar(row, "Slider", Whole({144, 22, 28, 22}), theme::PAPER, theme::TEAL);
        row.SetActive(false);
        offset.y -= ROW_PITCH;
    }
}

void AddCompletedTag(Object& picture, QLImageCellScript& cell) {
    // Takes the same corner as the first progress row, so the two would overlap if shown together.
    Object& tag =
        Panel(picture, "Completed Tag", At(anchor::TOP_LEFT, {INSET, -INSET}, {344, 88}), theme::AMBER, 44);
    RoundFace(Group(tag, "Tick", Left(88)), "Face", tone::INK, Icon::Check, 64);
    cell._completedPuzzleSize = Label(tag, "Size", Left(92, {.left = 84}), "", theme::BUTTON, theme::INK);
    Label(tag, "Unit", Whole({.left = 184, .top = 4}), "PIECES", theme::BADGE, theme::INK, anchor::LEFT);
    cell._completedTag = tag;
}

Object& Lock(Object& picture) {
    Object& lock = Fill(picture, "Lock", Whole(), theme::INK.WithAlpha(0.4f)).Owner();
    RoundFace(lock, "Disc", tone::AMBER.Floating(), Icon::Lock, 192);
    return lock;
}

void AddCreditLine(Object& picture, QLImageCellScript& cell) {
    Object& shade = Gradient(picture, "Credit", Bottom(128), PLATE, anchor::BOTTOM).Owner();
    // The script gets the shade, and since the label is its child, switching the shade off hides
    // the text too.
    cell.copyRight = shade;
    cell.copyrightCredit = Label(shade, "Label", Bottom(80, {INSET, 0, INSET, 12}), "", theme::SMALL,
                                 theme::PAPER, anchor::BOTTOM);
}

Object& WaitingDisc(Object& picture) {
    Object& disc =
        Rounded(picture, "Activity Indicator", At(anchor::BOTTOM, {0, 5 * STEP}, Vec2(112)), PLATE, 56)
            .Owner();
    Spinner(disc, "Spinner", Centred(Vec2(72)), theme::PAPER);
    return disc;
}

}  // namespace

void BuildPictureCell(Object& object) {
    object.SetAnchors(anchor::LEFT, anchor::LEFT);
    object.SetSize(PICTURE_CELL_SIZE + 2 * SHADOW_ROOM);
    // Most cells of a long strip have shrunk to nothing, and under a clipper those cost nothing to draw.
    object.Add<Clipper>();
    auto& cell = object.Add<QLImageCellScript>();
    cell.canvasGroup = object.Add<CanvasGroup>();
    // Covers the frame alone, without the shadow room round it.
    cell._collider = object.Add<BoxCollider>(PICTURE_CELL_SIZE);
    cell.SetCollider(false);

    Object& frame = Panel(object, "Frame", Centred(PICTURE_CELL_SIZE));
    // Leaves the picture 1050 by 896 inside the frame.
    cell._image = Picture(frame, "Image", Whole(Insets::All(FRAME_WIDTH)));
    Object& picture = cell._image->Owner();
    cell.lockImage = Lock(picture);
    AddCreditLine(picture, cell);
    AddProgressRows(picture, cell);
    AddCompletedTag(picture, cell);
    cell.limitedTimeBadge =
        Badge(picture, "Limited Time", At(anchor::TOP_RIGHT, {-INSET, -INSET}, {264, 64}), "FREE TODAY");
    cell._activityIndicator = WaitingDisc(picture);
    // The progress rows are missing here because AddProgressRows has already switched them off.
    for (const auto& part : {cell.lockImage, cell.copyRight, cell._completedTag, cell.limitedTimeBadge,
                             cell._activityIndicator}) {
        part->SetActive(false);
    }

    // Comes last because it shares the image and the indicator that the steps above have put into
    // the script.
    cell.thumbnailFetch = object.Add<PictureFetch>();
    cell.thumbnailFetch->image = cell._image;
    cell.thumbnailFetch->indicator = cell._activityIndicator;
}

}  // namespace quillory
