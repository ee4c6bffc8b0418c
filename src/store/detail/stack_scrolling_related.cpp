#include "core/analytics.h"
#include "core/model/pack.h"
#include "store/detail/recomended_pack_item.h"
#include "store/detail/shop_images_controller.h"
#include "store/detail/stack_scrolling_shop.h"

namespace quillory {

namespace {

constexpr Vec2 PANEL_HIDDEN{StackScrollingShop::RELATED_PANEL_WIDTH / 2, 20};
constexpr Vec2 PANEL_SHOWN{-PANEL_HIDDEN.x, PANEL_HIDDEN.y};
constexpr float PANEL_FADE_SECONDS = 0.5f;

/// The limit is reached when the last column ends this far from the screen's right edge.
constexpr float ROOM_AT_LIMIT = 688;
/// The panel opens this far before the limit, and closes a little further back.
constexpr float OPENING_MARGIN = 128;
constexpr float CLOSING_MARGIN = 140;
/// A fling faster than this opens it earlier: by the way that it covers in a fifth of a second.
constexpr float FLING_SPEED = 650;
constexpr float FLING_SECONDS = 0.2f;

}  // namespace

void StackScrollingShop::SetRecomendationPanel(int imageCount, const PackList& list) {
    recommendationPanel->SetActive(true);
    isRecommendedView = true;
    isRecommendationsOpen = false;
    const int columns = (imageCount + 1) / 2;
    recommendationLimit =
        WorldSize().x - ROOM_AT_LIMIT - itemsHorizontalDistance * static_cast<float>(columns);
    for (const PackPtr& pack : list)
        InitializePrefeb(RELATED_PACK_TEMPLATE, *grid, {0, 0})
            .Require<QLRecomendedPackItem>()
            .UpdateFields(pack);
    ResetTransforms();
}

Object& StackScrollingShop::InitializePrefeb(const char* path, Object& parent, Vec2 position) {
    Object& object = Instantiate(path, parent);
    object.SetLocalPosition(position);
    return object;
}

void StackScrollingShop::ClearRecomendationView() {
    grid->DestroyChildren();
    recommendedCanvasGroup->SetAlpha(0);
    isRecommendationsOpen = false;
    isRecommendedView = false;
    recommendationPanel->SetActive(false);
}

void StackScrollingShop::Update() {
    // A collapsed strip still lies at its end, but its panel stays shut.
    if (!isRecommendedView || !scrollView->Enabled()) return;
    const float speed = -scrollView->velocity;
    const float limit = speed > FLING_SPEED ? speed * FLING_SECONDS : OPENING_MARGIN;
    const float wayToGo = scrollerHorizontalPosition - recommendationLimit;
    if (!isRecommendationsOpen && wayToGo < limit) OpenRecommendations();
    if (isRecommendationsOpen && wayToGo > CLOSING_MARGIN) CloseRecommendations();
}

void StackScrollingShop::OpenRecommendations() {
    isRecommendationsOpen = true;
    if (!std::exchange(isRecommendedViewAppeared, true))
        QLAnalytics::RecommendationsAppear(shopImageController->subcatModel->SubCatName);
    recommendationPanel->SetAnchoredPosition(PANEL_SHOWN);
    FadeIn(PANEL_FADE_SECONDS, *recommendedCanvasGroup);
}

void StackScrollingShop::CloseRecommendations() {
    FadeOut(PANEL_FADE_SECONDS, *recommendedCanvasGroup);
    isRecommendationsOpen = false;
}

void StackScrollingShop::FadeIn(float time, CanvasGroup& group) {
    Fade(0, 1, time, group);
}

void StackScrollingShop::FadeOut(float time, CanvasGroup& group) {
    Fade(1, 0, time, group).Then(&StackScrollingShop::ResetTransforms);
}

Tweening& StackScrollingShop::Fade(float from, float to, float time, CanvasGroup& group) {
    StopTweens(Owner());
    tempCanvas = group;
    return Tween().Value(from, to, time, &StackScrollingShop::setAlpha).Ease(Ease::QuintOut);
}

void StackScrollingShop::setAlpha(float value) {
    tempCanvas->SetAlpha(value);
}

void StackScrollingShop::ResetTransforms() {
    recommendationPanel->SetAnchoredPosition(PANEL_HIDDEN);
}

}  // namespace quillory
