/*
 * Lays the strip's columns on a pile and takes them off again as the content scrolls, and gathers
 * them all into one pile for a download. LateUpdate compares the content's x with that of the last
 * frame, then moves columns between the content's first child and the pile's last child. The two
 * thresholds that it tests follow from currentImage and currentStackPadding, so AddtoStack and
 * RemoveFromStack must change both in mirrored steps. StartPacking runs a chain instead: a
 * sideways tween, a vertical one, then a delayed call that passes on the stored message.
 */
#include "store/detail/stack_scrolling_shop.h"

#include "engine/ui/button.h"
#include "store/detail/shop_images_controller.h"

namespace quillory {

namespace {

constexpr float STRIP_INSET = ShopImagesController::paddingLeft;
constexpr float PILE_INSET = STRIP_INSET / 2;
constexpr float PILING_SECONDS = 0.2f;

constexpr float GATHER_SECONDS = 0.6f;
constexpr float SQUARE_UP_SECONDS = 0.4f;
// Counted from the start of the vertical tween, which takes 0.4 seconds, so the squared pile stays
// on show for about 0.2 seconds.
constexpr double PACKING_COMPLETE_SECONDS = 0.6;

void SetAnchoredX(Object& column, float x) {
    column.SetAnchoredPosition({x, column.AnchoredPosition().y});
}

}  // namespace

void StackScrollingShop::Awake() {
    scrollView = Owner().Require<ScrollView>();
    shopImageController = Owner().GetInParents<ShopImagesController>();
    horizontalDistanceToPaddingDiff = itemsHorizontalDistance - cellWidth - stackPadding;
}

void StackScrollingShop::OnEnable() {
    scrollView->SetEnabled(true);
    scrollView->SetNormalizedPosition(0);
    // Read after the scroll position is reset, or the first LateUpdate would take that jump for a
    // scroll by the player.
    scrollerHorizontalPosition = Content().AnchoredPosition().x;
    isRecommendedViewAppeared = false;
    currentStackPadding = 0;
    currentImage = 0;
}

void StackScrollingShop::OnDisable() {
    // A fade or a collapse that is under way belongs to the pack being left.
    StopTweens(Owner());
    // Drops a PackingComplete that is still waiting, which would otherwise start the download
    // after the view is left.
    CancelInvoke();
}

// A fast scroll can pass several columns in one frame, hence the loops; each pass shifts the
// threshold by changing currentImage.
void StackScrollingShop::LateUpdate() {
    const float x = Content().AnchoredPosition().x;
    const bool movingLeft = x < scrollerHorizontalPosition;
    const bool movingRight = x > scrollerHorizontalPosition;
    while (movingLeft && x < PilingPoint() && Content().ChildCount() > 0) AddtoStack();
    while (movingRight && x > UnpilingPoint() && currentImage > 0) RemoveFromStack();
    scrollerHorizontalPosition = x;
}

float StackScrollingShop::PilingPoint() const {
    return currentStackPadding - itemsHorizontalDistance * static_cast<float>(currentImage) - PILE_INSET;
}

// Equals the piling point at which the top column was laid. With a distance of 240, a cell of 200,
// a step of 20 and one column piled, the piling point is 20 - 240 = -220 less the inset, and
// adding 200 + 20 gives back 0 less the inset. Columns beyond maxStackCount added no step, so
// lastStep makes up for it.
float StackScrollingShop::UnpilingPoint() const {
    const float lastStep = currentImage > maxStackCount ? stackPadding : 0;
    return PilingPoint() + cellWidth + horizontalDistanceToPaddingDiff + lastStep;
}

void StackScrollingShop::AddtoStack() {
    Object& column = Content().Child(0);
    column.SetParent(*StackedItemsHolder);
    const float restingX = currentStackPadding + PILE_INSET;
    if (StackedItemsHolder->ChildCount() == 1) {
        SetAnchoredX(column, restingX);
    } else {
        Tween(column).MoveX(restingX, PILING_SECONDS);
    }
    if (currentImage < maxStackCount) currentStackPadding += stackPadding;
    ++currentImage;
}

void StackScrollingShop::RemoveFromStack() {
    // Counted down first, so that the test below sees the same number as AddtoStack did when it
    // laid this column.
    --currentImage;
    if (currentImage < maxStackCount) currentStackPadding -= stackPadding;
    Object& column = StackedItemsHolder->Child(StackedItemsHolder->ChildCount() - 1);
    column.SetParent(Content());
    // A column may still be sliding onto the pile, and that tween would pull it away from its
    // place on the strip.
    StopTweens(column);
    SetAnchoredX(column, itemsHorizontalDistance * static_cast<float>(currentImage) + STRIP_INSET);
    column.SetAsFirstSibling();
}

void StackScrollingShop::ClearStackHolder() {
    StackedItemsHolder->DestroyChildren();
    currentImage = 0;
}

void StackScrollingShop::StartPacking(const std::string& message) {
    if (!Running()) return;
    if (isRecommendationsOpen) CloseRecommendations();
    downloadMessage = message;
    for (Object* column : Content().Children()) column->SetParent(*StackedItemsHolder);
    scrollView->SetEnabled(false);
    // Comes after the move to the pile, so that this one search reaches the buttons of every
    // column.
    for (Button* button : StackedItemsHolder->GetAllInChildren<Button>()) button->SetInteractable(false);
    ShopItemsPackingHorizontally();
}

void StackScrollingShop::ShopItemsPackingHorizontally() {
    // With no column there is no tween to continue the chain, so the next step is called directly
    // and the download still starts.
    if (StackedItemsHolder->ChildCount() == 0) return ShopItemsPackingVertically();
    if (midPos == 0) midPos = (Owner().Size().x - cellWidth) / 2;
    for (Object* column : StackedItemsHolder->Children()) {
        Tweening& slide = Tween(*column).MoveX(midPos, GATHER_SECONDS).Ease(Ease::CubicInOut).RealTime();
        // Only the first column carries the continuation, since one for each column would start
        // the next step several times.
        if (column->SiblingIndex() == 0) slide.Then(&StackScrollingShop::ShopItemsPackingVertically);
    }
}

void StackScrollingShop::ShopItemsPackingVertically() {
    const float middle = cellHeight / 1.5f - StackedItemsHolder->Size().y / 2;
    for (const Object* column : StackedItemsHolder->Children()) {
        for (Object* cell : column->Children())
            Tween(*cell).MoveY(middle, SQUARE_UP_SECONDS).Ease(Ease::SineInOut).RealTime();
    }
    Invoke(&StackScrollingShop::PackingComplete, PACKING_COMPLETE_SECONDS);
}

void StackScrollingShop::PackingComplete() {
    shopImageController->DownloadingStart(downloadMessage);
}

}  // namespace quillory
