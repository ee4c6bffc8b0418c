/// The detail view's strip of thumbnails. Columns that leave its left edge are laid on a pile there, related
/// packs fade in at its end, and it collapses into one pile while its pack downloads.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace quillory {

class ShopImagesController;

/// It lies on the scroll view's object. The pile, the content and the columns have their pivots at the left.
class StackScrollingShop : public Component {
public:
    static constexpr const char* RELATED_PACK_TEMPLATE = "Pack - Recomended";
    static constexpr float RELATED_PANEL_WIDTH = 554;

    float itemsHorizontalDistance = 0;
    float cellWidth = 0, cellHeight = 0;
    /// How far each piled column lies to the right of the one below, and how many of them step like that.
    float stackPadding = 20;
    int maxStackCount = 2;
    Ref<Object> StackedItemsHolder;
    Ref<CanvasGroup> stackCanvasGroup;

    Ref<Object> recommendationPanel;
    Ref<CanvasGroup> recommendedCanvasGroup;
    /// Holds the related packs' cells.
    Ref<Object> grid;

    void SetRecomendationPanel(int imageCount, const PackList& list);
    void ClearRecomendationView();
    void ClearStackHolder();
    /// Ends in the detail view's DownloadingStart(message).
    void StartPacking(const std::string& message);

    /// A new fade cancels a running one.
    void FadeIn(float time, CanvasGroup& group);
    void FadeOut(float time, CanvasGroup& group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Object& Content() const { return scrollView->Content(); }
    /// The content's x below which the next column goes on the pile, and above which the last comes off it.
    float PilingPoint() const;
    float UnpilingPoint() const;
    void AddtoStack();
    void RemoveFromStack();

    void ShopItemsPackingHorizontally();
    void ShopItemsPackingVertically();
    void PackingComplete();

    static Object& InitializePrefeb(const char* path, Object& parent, Vec2 position);
    void OpenRecommendations();
    void CloseRecommendations();
    Tweening& Fade(float from, float to, float time, CanvasGroup& group);
    void setAlpha(float value);
    void ResetTransforms();

    Ref<ScrollView> scrollView;
    Ref<ShopImagesController> shopImageController;
    /// The content's x at the end of the last frame.
    float scrollerHorizontalPosition = 0;

    /// The gap between two columns, less a step of the pile.
    float horizontalDistanceToPaddingDiff = 0;
    /// Columns on the pile, and the offset of the next.
    int currentImage = 0;
    float currentStackPadding = 0;

    std::string downloadMessage;
    float midPos = 0;

    Ref<CanvasGroup> tempCanvas;
    /// The content's x near which the related packs come in.
    float recommendationLimit = 0;
    bool isRecommendedView = false;
    bool isRecommendationsOpen = false;
    bool isRecommendedViewAppeared = false;
};

}  // namespace quillory
