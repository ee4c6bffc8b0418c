#include "core/constants.h"
#include "core/links.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle_screens/completion_animation_controller.h"
#include "services/analytics.h"

namespace quillory {
namespace {

using namespace QLConstants;
using platform::Prefs;

constexpr int UNANSWERED = 0, RATED = 1, DECLINED = -1;

/// Either is enough.
constexpr int DAYS_BEFORE_ASKING = 3;
constexpr int WINS_BEFORE_ASKING = 4;

void RecordAnswer(int status) {
    Prefs().SetInt(REVIEW_STATUS, status);
    for (const char* counter :
         {ACTIVE_DAYS_AFTER_REVIEW, ACTIVE_DAYS_BEFORE_REVIEW, GAMES_COMPLETED_BEFORE_REVIEW}) {
        Prefs().SetInt(counter, 0);
    }
    Prefs().Save();
}

}  // namespace

void CompletionAnimationController::CheckReviewPopupAppearence() {
    if (!QLConfigurationModel::showReviewPopup || Prefs().GetInt(REVIEW_STATUS) != UNANSWERED) return;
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
    RecordAnswer(RATED);
    QLAnalytics::ReviewPopupOKButtonTap();
    OpenLink(QLConfigurationModel::storeLink);
}

void CompletionAnimationController::CancelButtonPressed() {
    AnswerPopup();
    RecordAnswer(DECLINED);
}

void CompletionAnimationController::CloseButtonPressed() {
    CancelButtonPressed();
    QLAnalytics::ReviewPopupLaterButtonTap();
}

}  // namespace quillory
