/*
 * Decides whether to ask the player for a review, and records the answer. The check either shows
 * the popup or counts one more win; the popup's buttons then come back to the handlers below,
 * which store an answer, and once one is stored the check returns at once.
 */
#include "core/analytics.h"
#include "core/constants.h"
#include "core/links.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "core/review_status.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle_screens/completion_animation_controller.h"

namespace quillory {
namespace {

using namespace QLConstants;
using platform::Prefs;
using enum ReviewStatus;

/// Either is enough.
constexpr int DAYS_BEFORE_ASKING = 3;
constexpr int WINS_BEFORE_ASKING = 4;

void RecordAnswer(ReviewStatus status) {
    EnterReviewStatus(status);
    Prefs().Save();
}

}  // namespace

void CompletionAnimationController::CheckReviewPopupAppearence() {
    if (!QLConfigurationModel::showReviewPopup || StoredReviewStatus() != Unasked) return;
    // Below three active days, four calls raise this from 0 to 4 and the fifth one asks.
    const int wins = Prefs().GetInt(GAMES_COMPLETED_BEFORE_REVIEW);
    if (Prefs().GetInt(ACTIVE_DAYS_BEFORE_REVIEW) >= DAYS_BEFORE_ASKING || wins >= WINS_BEFORE_ASKING) {
        QLPopupController::Instance()->ShowTwoButtonPopup(this, REVIEW_POPUP_TEXT, RATE_US_TITLE, YES_TEXT,
                                                          NO_TEXT);
        QLAnalytics::ReviewPopupShown();
    } else {
        Prefs().SetInt(GAMES_COMPLETED_BEFORE_REVIEW, wins + 1);
        Prefs().Save();
    }
}

void CompletionAnimationController::OKButtonPressed() {
    AnswerPopup();
    // Saved before the link opens, since the player may leave the app there and not return.
    RecordAnswer(Rated);
    QLAnalytics::ReviewPopupOKButtonTap();
    OpenLink(QLConfigurationModel::storeLink);
}

void CompletionAnimationController::CancelButtonPressed() {
    AnswerPopup();
    RecordAnswer(Declined);
}

void CompletionAnimationController::CloseButtonPressed() {
    // Closing is stored as a refusal too, so the question does not come back.
    CancelButtonPressed();
    QLAnalytics::ReviewPopupLaterButtonTap();
}

}  // namespace quillory
