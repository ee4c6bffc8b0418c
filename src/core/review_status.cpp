/*
 * Keeps the review status as an integer in the preferences. Entering a status, even the one
 * already held, also sets three counters back to zero, so counting starts afresh.
 */
#include "core/review_status.h"

#include "core/constants.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {

using namespace QLConstants;
using platform::Prefs;

ReviewStatus StoredReviewStatus() {
    return static_cast<ReviewStatus>(Prefs().GetInt(REVIEW_STATUS));
}

void EnterReviewStatus(ReviewStatus status) {
    Prefs().SetInt(REVIEW_STATUS, static_cast<int>(status));
    for (const char* counter :
         {ACTIVE_DAYS_AFTER_REVIEW, ACTIVE_DAYS_BEFORE_REVIEW, GAMES_COMPLETED_BEFORE_REVIEW}) {
        Prefs().SetInt(counter, 0);
    }
}

}  // namespace quillory
