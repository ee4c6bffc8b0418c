/*
 * Moves the strip by gliding its normalised scroll position towards targetH. Update chooses a
 * start position at most once per showing, then advances the glide each frame until it arrives. A
 * drag suspends the glide, and its end picks the nearest snap point as the new target.
 */
#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/model/picture_id.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/pack_pictures.h"

namespace quillory {

namespace {

/// A glide this near its target, in units, is finished in one step, so that the screen comes to rest.
constexpr float ARRIVAL_DISTANCE = 0.25f;

}  // namespace

void FilmStripScrollHandler::Update() {
    if (!_subcategoryModel) return;
    if (_subcategoryModel->IsPremiumPack) ShowCountdown();
    if (!LerpH || isUpdating) return;

    if (const std::optional<int> start = StopUpdate ? std::nullopt : ChooseStartPosition()) {
        // With five pictures, start 2 becomes 0.5. A start past the end is held to the last
        // picture, and an empty strip gives 0.
        targetH = stepSize * static_cast<float>(std::max(0, std::min(*start, totalImages - 1)));
        StopUpdate = true;
        // Cleared only here, because both the leading count and the choice of start depend on it.
        Director().isGamePlayed = false;
        GlideStep();
    }
    GlideStep();
}

std::optional<int> FilmStripScrollHandler::ChooseStartPosition() {
    if (_subcategoryModel->IsPremiumPack) {
        if (_inProgress) return std::nullopt;
        collectionMenu->ShowPremiumUI();
        // Today's picture comes just before the coming-soon tile.
        return totalImages - 2;
    }
    if (Director().isGamePlayed) return PlaceOfPlayedPicture();
    if (completedImageCounter > 0) return completedImageCounter;
    return std::nullopt;
}

int FilmStripScrollHandler::PlaceOfPlayedPicture() const {
    const GameDirector& director = Director();
    if (BelongsToPack(director.currentPuzzleID, _subcategoryModel->SubCatName)) {
        // After a win the strip moves on by one, from 3 to 4, unless that was the last image.
        const bool movesOn = QLConstants::IS_WON && !QLConstants::IS_LAST_IMAGE;
        return PictureNumber(director.currentPuzzleID) + (movesOn ? 1 : 0);
    }
    // Today's premium picture was played under the premium pack's name and number.
    const bool lentIt = director.currentImage && SourcePackOf(*director.currentImage) == _subcategoryModel;
    return lentIt ? director.currentImage->OriginalImageId : 0;
}

void FilmStripScrollHandler::GlideStep() {
    // The clamp keeps a long frame from overshooting. If speed times elasticity is 10, a frame of
    // 0.02 seconds covers a fifth of the remaining way.
    const float share = Clamp01(snappingSpeed * scroll->elasticity * Time().delta);
    const float position = Lerp(scroll->NormalizedPosition(), targetH, share);
    const float travel = horizontalSpacing * static_cast<float>(totalImages - 1);
    LerpH = std::abs(targetH - position) * travel > ARRIVAL_DISTANCE;
    scroll->SetNormalizedPosition(LerpH ? position : targetH);
}

void FilmStripScrollHandler::OnDrag() {
    LerpH = false;
    // Cells also read this, so that letting go after a drag does not count as a tap.
    isDragged = true;
}

void FilmStripScrollHandler::DragEnd() {
    isDragged = false;
    // At position 0.3 with points 0.25 apart, the target is 0.25. FindNearest returns 0 for an
    // empty list, which is no valid index, hence the check.
    targetH = points.empty() ? 0 : points[FindNearest(scroll->NormalizedPosition(), points)];
    LerpH = true;
}

int FilmStripScrollHandler::FindNearest(float f, const std::vector<float>& array) {
    const auto nearest = std::ranges::min_element(array, {}, [f](float each) { return std::abs(each - f); });
    return static_cast<int>(nearest - array.begin());
}

}  // namespace quillory
