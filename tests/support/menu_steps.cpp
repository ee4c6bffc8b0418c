/*
 * Plays the home screen and the hub's panels by tapping and then running frames until the screen
 * shows the result. PressPlay and PressShop both leave through LeaveHomeBy, and the steps that
 * open a panel or popup end in AwaitHub, so they return with nothing still sliding. SaveGames
 * touches no screen and writes straight into the director's puzzle states.
 */
#include "support/menu_steps.h"

#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "support/collection_steps.h"

namespace support {

namespace {

void LeaveHomeBy(Player& player, const std::string& button) {
    ReachHome(player);
    player.Tap(button);
    player.WaitUntil("the home screen to go", [] { return !Player::Has(HOME_SCREEN); });
}

}  // namespace

void ReachHome(Player& player) {
    const engine::Object& last = player.WaitFor(std::string(HOME_SCREEN) + "/Buttons/Button - Settings");
    // The button can be found while it is still flying in, so finding it is not enough.
    player.WaitUntil("the buttons to land", [&] { return !engine::IsTweening(last); });
}

void PressPlay(Player& player) {
    LeaveHomeBy(player, "Home Screen/Buttons/Button - Play");
}

void PressShop(Player& player) {
    LeaveHomeBy(player, "Home Screen/Buttons/Button - Shop");
    DismissWhatsNew(player);
}

void DismissWhatsNew(Player& player) {
    // Looks once without waiting, so a note that comes up later stays unanswered.
    if (!Player::Sees("What's New")) return;
    player.TapText("OK");
    player.WaitUntil("the note to go", [] { return !Player::Has("General - Popup"); });
}

void OpenSettings(Player& player) {
    player.Tap("Button - Settings");
    player.WaitFor(SETTINGS_PANEL);
    AwaitHub(player);
}

void OpenProfile(Player& player) {
    player.Tap("Button - Profile");
    player.WaitFor(PROFILE_PANEL);
    AwaitHub(player);
}

void AwaitHub(Player& player) {
    const auto& hub = player.WaitFor("/Canvas - Popup").Require<quillory::QLMainMenuHudController>();
    player.WaitUntil("the popup to stop sliding", [&] { return hub.isAnimComplete; });
}

void SaveGames(const std::string& pictureId, const std::vector<quillory::PuzzleChoice>& games) {
    auto record = std::make_shared<quillory::QLProgressModel>(pictureId);
    for (const auto& [type, rotation, timer] : games) {
        // One call per piece, with the third rounded down: a count of 100 would give 33 calls.
        for (int piece = 0; piece < PieceCount(type) / 3; ++piece)
            record->UpdateProgress(type, rotation, timer);
    }
    quillory::Director().puzzleStates->ReplaceProgressModel(record);
}

void OpenContinuePopup(Player& player) {
    PressPlay(player);
    player.TapText("IN PROGRESS");
    ChoosePicture(player, 0);
    player.WaitFor(quillory::QLMainMenuHudController::IN_PROGRESS_TEMPLATE);
    AwaitHub(player);
}

}  // namespace support
