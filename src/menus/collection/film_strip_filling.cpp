/*
 * Fills the strip with a pack's pictures, spread over several frames. UpdateImages cancels the
 * fill in progress and starts UpdatingImages, which gathers and sorts the pictures, matches the
 * number of cells to them, lays the cells out and then has FillCells load them in batches. While
 * isUpdating is set, Update holds back the glide; EnableLoadingImage reports completion to the
 * menu shortly after the end.
 */
#include <algorithm>

#include "core/game_director.h"
#include "core/loading_progress.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"

namespace quillory {

namespace {

/// A new strip starts to the right of the view and slides in.
constexpr Vec2 ENTRY_POSITION{390, 0};

/// From this many pictures on, a fill shows its bar; below SMALL_FILL it lingers at the end.
constexpr int LARGE_FILL = 7;
constexpr int SMALL_FILL = 3;
constexpr int FIRST_SHORT_BATCH = 3;
constexpr double BATCH_PAUSE_SECONDS = 0.01;
constexpr double SMALL_FILL_PAUSE_SECONDS = 0.1;
constexpr double SETTLE_SECONDS = 0.15;

}  // namespace

void FilmStripScrollHandler::InitializeImages(const PackPtr& /*pack*/) {
    scroll = Owner().GetInParents<ScrollView>();
    scroll->inertia = false;
    scroll->velocity = 0;
    // Gives DragEnd points to search before any pack is laid out; all are 0, so the first target
    // is the start of the strip.
    points.assign(screens, 0);
    DragEnd();
}

void FilmStripScrollHandler::UpdateImages(PackPtr pack, bool inProgress, Cue cue) {
    if (!scroll) InitializeImages(pack);
    _subcategoryModel = pack;
    _inProgress = inProgress;
    _progressBar->SetActive(false);
    HideTimer();
    currentImage = 0;
    StopTask(&FilmStripScrollHandler::UpdatingImages);
    // A call still pending from the previous fill would otherwise report this one as complete too
    // early.
    CancelInvoke(&FilmStripScrollHandler::EnableLoadingImage);
    mask->SetEnabled(true);
    isUpdating = true;
    targetH = 0;
    LerpH = true;
    Owner().SetLocalPosition(ENTRY_POSITION);
    StartTask(&FilmStripScrollHandler::UpdatingImages, std::move(pack), cue);
}

Task FilmStripScrollHandler::UpdatingImages(PackPtr pack, Cue cue) {
    images.clear();
    inProgressPuzzles.clear();
    GetImageModels(*pack);
    // Start positions and the count of leading completed pictures are indexes into this order, so
    // sorting comes before both.
    std::ranges::stable_sort(images, {}, &QLImageModel::GetImageId);
    totalImages = static_cast<int>(images.size());
    emptyNote->SetActive(images.empty());
    SetCellCount(totalImages);
    repositionCells();
    // Ahead of the waits, so that a drag that ends meanwhile snaps to this pack's cells.
    SetSnapPoints();
    completedImageCounter = CountLeadingCompleted();

    co_await FillCells(pack);
    UnloadUnusedAssets();
    if (totalImages < LARGE_FILL) {
        co_await Seconds(totalImages < SMALL_FILL ? SMALL_FILL_PAUSE_SECONDS : BATCH_PAUSE_SECONDS);
    }

    _progressBar->SetActive(false);
    Invoke(&FilmStripScrollHandler::EnableLoadingImage, SETTLE_SECONDS);
    if (cue == Cue::Click) Sounds().PlayCategoryClick();
    mask->SetEnabled(false);
    isUpdating = false;
}

Task FilmStripScrollHandler::FillCells(PackPtr pack) {
    const bool isLarge = totalImages >= LARGE_FILL;
    int batch = isLarge ? tempLoadStart : FIRST_SHORT_BATCH;
    _progressBar->SetActive(isLarge);
    for (int i = 0; i < totalImages; ++i) {
        imagesArray[i]->UpdateFields(images[i], pack, _inProgress, puzzlesCompleted, totalImages);
        // With ten pictures and a first batch of four, the pauses come after cells 4, 6, 8 and 10.
        // A five-picture fill pauses after cells 3 and 4.
        if ((i + 1) % batch == 0) {
            co_await Seconds(BATCH_PAUSE_SECONDS);
            batch = tempLoadEnd;
            // The member itself changes, so later large fills on this strip begin with the smaller
            // batch.
            if (isLarge) tempLoadStart = tempLoadEnd;
        }
        currentImage = i;
        if (isLarge) _loadingProgress->LoadImagesProgress(i, totalImages);
    }
}

void FilmStripScrollHandler::SetCellCount(int count) {
    while (std::ssize(imagesArray) < count) {
        Object& object = objectPool->GetObject();
        auto& cell = object.Require<QLImageCellScript>();
        imagesArray.emplace_back(cell);
        cell.collectionMenu = collectionMenu;
        // Read after the cell is added, so the first cell gets 1.
        cell.imageIdInCollection = static_cast<int>(imagesArray.size());
        object.SetParent(Owner(), Keep::LocalValues);
        object.SetScale(0);
        object.SetLocalPosition({0, 0});
    }
    for (; std::ssize(imagesArray) > count; imagesArray.pop_back()) {
        // The picture is released before the cell goes back to the pool, so a pooled cell holds no
        // running fill.
        imagesArray.back()->ReleaseImage();
        objectPool->PoolObject(imagesArray.back()->Owner());
    }
}

void FilmStripScrollHandler::repositionCells() {
    // Five pictures give 2160 + 800 = 2960 units, with centres from 1080 to 1880. Half a view is
    // left at each end, so the first and last cells can also reach the centre.
    Owner().SetWidth(2 * centerPosition + horizontalSpacing * static_cast<float>(totalImages - 1));
    float x = centerPosition;
    for (const auto& cell : imagesArray) {
        Object& object = cell->Owner();
        object.SetAnchoredPosition({x, object.AnchoredPosition().y});
        object.SetAsFirstSibling();
        x += horizontalSpacing;
    }
}

void FilmStripScrollHandler::SetSnapPoints() {
    screens = totalImages;
    // Five pictures give a step of 0.25 and points 0, 0.25, 0.5, 0.75 and 1. A single picture gets
    // step 0, which avoids dividing by zero.
    stepSize = screens > 1 ? 1 / static_cast<float>(screens - 1) : 0;
    points.resize(screens);
    for (int i = 0; i < screens; ++i) points[i] = stepSize * static_cast<float>(i);
}

// 0 when every picture is completed, and wherever the strip has another place to start.
int FilmStripScrollHandler::CountLeadingCompleted() const {
    const QLSubCategoryModel& pack = *_subcategoryModel;
    if (Director().isGamePlayed || pack.IsDailyfreeImage || pack.IsPremiumPack) return 0;
    const auto open = std::ranges::find_if_not(images, [&](const PicturePtr& picture) {
        return QLPuzzleStatesModel::IsCompletedPuzzle(puzzlesCompleted, picture->GetImageId(),
                                                      pack.SubCatName);
    });
    // The count is also the index of the first open picture: with the first two completed and the
    // third open, it is 2.
    return open == images.end() ? 0 : static_cast<int>(open - images.begin());
}

void FilmStripScrollHandler::EnableLoadingImage() {
    collectionMenu->isLoadingComplete = true;
    if (images.size() == 1 && !isDragged) LerpH = true;
}

void FilmStripScrollHandler::RemoveImages() {
    for (const auto& cell : imagesArray) cell->ReleaseImage();
    UnloadUnusedAssets();
}

Task FilmStripScrollHandler::RemoveImagesGO() {
    // FillCells indexes imagesArray across its waits, so the fill must stop before the cells are
    // removed.
    StopTask(&FilmStripScrollHandler::UpdatingImages);
    SetCellCount(0);
    co_await NextFrame();
}

}  // namespace quillory
