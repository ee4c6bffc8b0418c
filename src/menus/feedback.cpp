/*
 * Answers the rating and contact buttons, and falls back through Tell to a one-button popup when
 * the store link or the support address is empty. The popup gets the asker as its delegate.
 */
#include "menus/feedback.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"

namespace quillory {

namespace {

constexpr const char* NO_STORE_PAGE =
    "We're glad you like it! This edition of the game has no store page to leave a rating on.";
constexpr const char* NO_SUPPORT_ADDRESS =
    "This edition of the game has no support address. Please write to whoever you got it from.";
constexpr const char* CONTACT_TITLE = "CONTACT US";

void Tell(const Ref<IQLPopupViewDelegate>& asker, const char* message, const char* title) {
    QLPopupController::Instance()->ShowSingleButtonPopup(asker, message, title, QLConstants::OK_TEXT);
}

}  // namespace

void RateTheGame(const Ref<IQLPopupViewDelegate>& asker) {
    Director().RateUs();
    // RateUs has run by now, with or without a store link; the popup comes on top of it.
    if (QLConfigurationModel::storeLink.empty()) Tell(asker, NO_STORE_PAGE, QLConstants::THANK_YOU_TITLE);
}

void ContactSupport(const Ref<IQLPopupViewDelegate>& asker) {
    PlayClick();
    // The early return keeps ShowContactUS from running with an empty address.
    if (QLConstants::SUPPORT_EMAIL().empty()) return Tell(asker, NO_SUPPORT_ADDRESS, CONTACT_TITLE);
    Utility::ShowContactUS();
}

}  // namespace quillory
