/// Where the player stands with the review prompt. The winner panel counts the wins and the heartbeat the
/// days.
#pragma once

namespace quillory {

/// As stored in the preferences.
enum class ReviewStatus { Declined = -1, Unasked = 0, Rated = 1 };

ReviewStatus StoredReviewStatus();
/// Every counter starts again from zero. The caller saves the preferences.
void EnterReviewStatus(ReviewStatus status);

}  // namespace quillory
