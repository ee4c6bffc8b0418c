/*
 * Taps through the menus over the board. The pause and eye menus get a fixed settling time after
 * each tap, while the message popup and the winner panel are watched until they have gone or
 * stopped.
 */
#include "support/overlay_steps.h"

#include "core/popup_controller.h"
#include "engine/tween/animation.h"

namespace support {
namespace {

/// Longer than any of the menus' movements.
constexpr double SETTLE_SECONDS = 0.4;

}  // namespace

void OpenPauseMenu(Player& player) {
    player.Tap("/Static Canvas/Button - Game Menu");
    player->Wait(SETTLE_SECONDS);
}

void ChooseInPauseMenu(Player& player, const std::string& entry) {
    OpenPauseMenu(player);
    player.TapText(entry);
    player->Wait(SETTLE_SECONDS);
}

void OpenEyeMenu(Player& player) {
    player.Tap("/Static Canvas/Button - Eye Menu");
    player->Wait(SETTLE_SECONDS);
}

void ChooseInEyeMenu(Player& player, const std::string& entry) {
    OpenEyeMenu(player);
    player.TapText(entry);
    player->Wait(SETTLE_SECONDS);
}

void AnswerWith(Player& player, const std::string& caption) {
    // Taken before the tap and held by Ref, so that the wait below notices this very popup going.
    const engine::Ref<engine::Object> popup = player.WaitFor(quillory::QLPopupController::POPUP_TEMPLATE);
    player.TapText(caption);
    player.WaitUntil("the popup to go", [&] { return !popup; });
    player->Wait(SETTLE_SECONDS);
}

void AwaitWinnerPanel(Player& player) {
    const auto& animation = player.WaitFor(WINNER_PANEL).Require<engine::Animation>();
    // A looping animation would never stop, so the wait would throw.
    player.WaitUntil("the winner panel's animation", [&] { return !animation.IsPlaying(); });
}

}  // namespace support
