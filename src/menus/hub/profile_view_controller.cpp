/*
 * Fills the profile panel and the header from the director's user and puzzle states, and slides
 * the panel out. UpdateProfileDisplay refreshes the name and avatars whenever the player's data
 * changes, while UpdateStats is called by the hub as the panel opens. Closing takes the hub's lock
 * first and hands it back through HideProfilePopup after the slide.
 */
#include "menus/hub/profile_view_controller.h"

#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "core/model/user.h"
#include "core/utility.h"
#include "menus/hub/avatar_handler.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "menus/hub/popup_slide.h"
#include "puzzle_screens/timer.h"
#include "widgets/adjusters.h"

namespace quillory {

namespace {

constexpr int HEADER_NAME_LENGTH = 14;

}  // namespace

QLProfileViewController::QLProfileViewController() {
    Accept("OnCloseButtonPressed", &QLProfileViewController::OnCloseButtonPressed);
}

void QLProfileViewController::Start() {
    UpdateProfileDisplay();
    _container->SetActive(false);
}

void QLProfileViewController::UpdateProfileDisplay() {
    if (const UserPtr& player = Director().UserModel) {
        if (IsSocialAccountConnected()) button->SetInteractable(false);
        // A player who has never been online has no name yet, and keeps the one that the labels came with.
        if (!player->DisplayName.empty()) {
            _name->SetText(player->DisplayName);
            _headerName->SetText(Utility::GetTextWithClamp(player->DisplayName, HEADER_NAME_LENGTH));
        }
        _avatarHeader->UpdateAvatar();
        // The panel's avatar is refreshed only while the panel is active; otherwise UpdateStats
        // catches up at the next opening.
        if (_container->ActiveSelf()) _avatarProfile->UpdateAvatar();
    }
    _adjustText->AdjustWidth();
}

void QLProfileViewController::UpdateStats() {
    _avatarProfile->UpdateAvatar();
    _avatarHeader->UpdateAvatar();

    const PuzzleStatesPtr& states = Director().puzzleStates;
    if (!states) return;
    const float fastest = states->GetFastestTime();
    // A negative time means that there is none to show, and the label keeps its text. Zero is
    // shown.
    if (fastest >= 0) _fastestTimeToCompletePuzzle->SetText(Timer::GetTime(fastest));
    _completedGames->SetText(std::to_string(states->puzzlesCompleted.size()));
}

void QLProfileViewController::OnCloseButtonPressed() {
    if (!menuController->BeginClosing()) return;
    _container->SetLocalPosition({-SIDE_PANEL_REACH, 0});
    Tween(*_container)
        .MoveX(SIDE_PANEL_REACH, SIDE_PANEL_SECONDS)
        .Ease(Ease::ExpoOut)
        .RealTime()
        .Then(&QLProfileViewController::DismissProfilePopup);
}

void QLProfileViewController::DismissProfilePopup() {
    // The panel is hidden before the hub frees the lock, so a new opening finds it already
    // inactive.
    _container->SetActive(false);
    menuController->HideProfilePopup();
}

}  // namespace quillory
