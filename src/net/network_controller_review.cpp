/// The days that count towards asking the player for a review.
#include "core/constants.h"
#include "core/model/configuration.h"
#include "core/review_status.h"
#include "net/network_controller.h"
#include "platform/preferences.h"

namespace quillory::QLNetworkPlugin {

namespace {

using namespace QLConstants;
using platform::Prefs;
using enum ReviewStatus;

/// A player who declined is left alone for this many days, and is unasked again on the next.
constexpr int QUIET_DAYS = 19;

void CountDay(const char* key) {
    Prefs().SetInt(key, Prefs().GetInt(key) + 1);
}

}  // namespace

void QLNetworkController::SetGameReviewParameters() {
    if (!QLConfigurationModel::showReviewPopup) return;
    if (Prefs().GetInt(LAST_VERSION_OF_REVIEW) != QL_REVIEW_BUILD_VERSION) {
        Prefs().SetInt(LAST_VERSION_OF_REVIEW, QL_REVIEW_BUILD_VERSION);
        EnterReviewStatus(Unasked);
    }
    switch (StoredReviewStatus()) {
        case Rated: return;
        case Unasked: CountDay(ACTIVE_DAYS_BEFORE_REVIEW); break;
        case Declined:
            Prefs().GetInt(ACTIVE_DAYS_AFTER_REVIEW) == QUIET_DAYS ? EnterReviewStatus(Unasked)
                                                                   : CountDay(ACTIVE_DAYS_AFTER_REVIEW);
            break;
        default: break;
    }
    Prefs().Save();
}

}  // namespace quillory::QLNetworkPlugin
