/// The collection's strip of picture cells. It sits on the content of a horizontal scroll view, fills it with
/// a pack, and glides it from one picture to the next.
#pragma once

#include <optional>
#include <vector>

#include "core/model/fwd.h"
#include "core/model/puzzle_states.h"
#include "core/object_pool.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace quillory {

class QLImageCellScript;
class QLLoadingProgress;
class QLMyCollectionMenu;

class FilmStripScrollHandler : public Component, public WheelHandler {
public:
    /// From one cell's centre to the next.
    static constexpr float horizontalSpacing = 200;
    /// The first cell's centre, and half the width of the view.
    static constexpr float centerPosition = 1080;

    Ref<QLMyCollectionMenu> collectionMenu;
    Ref<QLObjectPool> objectPool;
    /// On while the strip is being filled.
    Ref<Clipper> mask;
    Ref<Object> _progressBar;
    Ref<QLLoadingProgress> _loadingProgress;
    /// Shown in place of the cells when there are none.
    Ref<Object> emptyNote;
    /// Times the scroll view's elasticity, the share of the remaining way that a glide covers in a second.
    float snappingSpeed = 0;

    // The panel beside a premium picture: the countdown for today's, a fixed text for an earlier one.
    Ref<Object> TimerBG, PremiumImageTimer, StaticText;
    Ref<Text> timerDayText, timerHourText, timerMinuteText, timerSecondText;

    /// Both in strip order.
    PictureList images;
    std::vector<Ref<QLImageCellScript>> imagesArray;
    std::vector<ProgressPtr> inProgressPuzzles;
    CompletedList puzzlesCompleted;

    /// A glide to `targetH` is running.
    bool LerpH = false;
    bool isDragged = false;
    bool isUpdating = false;
    /// The start position of this showing has been chosen.
    bool StopUpdate = false;

    /// Whether the end of a fill is heard.
    enum class Cue { Click, Silent };

    // Filling.
    void InitializeImages(const PackPtr& pack);
    void UpdateImages(PackPtr pack, bool inProgress, Cue cue = Cue::Click);
    void RemoveImages();
    Task RemoveImagesGO();

    // Motion.
    void OnEnable() override { StopUpdate = false; }
    void OnDisable() override { isDragged = false; }
    void Update() override;
    void OnDrag();
    void DragEnd();
    /// The first of the nearest; 0 when there are none.
    static int FindNearest(float f, const std::vector<float>& array);
    /// The wheel is taken, so that it does not move the strip.
    bool WantsWheel(bool /*alongRows*/) const override { return true; }
    void OnWheel(float notches) override { OnScroll(notches); }
    void OnScroll(float /*notches*/) {}
    void ScrollAreaTapped() { Log("Tapped"); }

    // The countdown panel.
    void ShowTimerForPremiumImage() { ShowTimerPanel(true); }
    void ShowStaticText() { ShowTimerPanel(false); }
    void HideTimer();

private:
    void GetImageModels(const QLSubCategoryModel& pack);
    void GetImageModelsInProgress(const QLSubCategoryModel& pack, const std::vector<ProgressPtr>& records);
    void GetImageModelsOfPremiumSubcategory(const QLSubCategoryModel& pack);
    void GetReleasedPremiumImages(const QLSubCategoryModel& pack);
    void GetPremiumCompletedPuzzles();
    static PicturePtr getImageModelWithId(int id, const PictureList& list);

    Task UpdatingImages(PackPtr pack, Cue cue);
    Task FillCells(PackPtr pack);
    void SetCellCount(int count);
    void repositionCells();
    void SetSnapPoints();
    int CountLeadingCompleted() const;
    void EnableLoadingImage();

    std::optional<int> ChooseStartPosition();
    int PlaceOfPlayedPicture() const;
    void GlideStep();

    void ShowTimerPanel(bool countdown);
    void ShowCountdown();

    Ref<ScrollView> scroll;
    PackPtr _subcategoryModel;
    bool _inProgress = false;
    int totalImages = 0;
    /// The cell filled last.
    int currentImage = 0;
    /// How many pictures at the start of the strip are all completed.
    int completedImageCounter = 0;
    /// Cells in the first batch of a large fill, and in each later one.
    int tempLoadStart = 4, tempLoadEnd = 2;

    /// The snap points, as normalised scroll positions.
    std::vector<float> points;
    int screens = 5;
    float stepSize = 0;
    float targetH = 0;
};

}  // namespace quillory
