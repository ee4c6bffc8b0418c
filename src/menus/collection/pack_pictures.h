/// Which of a pack's pictures the collection shows today, and where their files lie.
#pragma once

#include <string>
#include <vector>

#include "core/model/fwd.h"
#include "core/model/puzzle_states.h"
#include "core/prelude.h"

namespace quillory {

/// The id of the tile that ends a premium strip.
inline constexpr int COMING_SOON_ID = 99999;

/// What PLAY opens: the first built-in pack of the catalogue, else the first pack whose pictures are on the
/// device. None when there is neither, and the player must go to the store.
PackPtr FirstPlayablePack();

/// Like "3.jpg".
std::string PictureFileName(int number);
/// In the data folder; `folder` is "images" or "thumb_c".
std::string PicturePath(const QLSubCategoryModel& pack, const char* folder, int number);

/// None when the director's premium index lies outside the pack.
PicturePtr TodaysPremiumPicture(const QLSubCategoryModel& premiumPack);
/// Those of the fortnight before today, oldest first.
PictureList EarlierPremiumPictures(const QLSubCategoryModel& premiumPack);
/// The pack that lends a premium picture; none when the catalogue lacks it.
PackPtr SourcePackOf(const QLImageModel& premiumPicture);

/// An earlier premium picture is played, and so recorded, as a picture of its source pack.
ProgressPtr ProgressInSourcePack(const QLImageModel& premiumPicture);
/// The records under the pack's own name, in the order first played.
std::vector<ProgressPtr> ProgressOf(const QLSubCategoryModel& pack);
bool HasPicturesInProgress(const QLSubCategoryModel& pack);

}  // namespace quillory
