/*
 * Leads the player from an arbitrary state back to the home screen, and then tries out the menus
 * from there. Each round lets the game run on, relaunches it if it has quit, and looks for the
 * play button; if that is out of reach, one step out is taken, by a button or by the back key.
 */
#include "flows/random_play/way_home.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/game_director.h"
#include "flows/random_play/reach.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace support {
namespace {

// Each step runs 8 frames of 0.1 seconds, so the search gives up after 120 times 0.8, or 96
// seconds of game time.
constexpr int PATIENCE_STEPS = 120;
/// A step outlasts any slide.
constexpr int FRAMES_A_STEP = 8;
constexpr double STEP_FRAME_SECONDS = 0.1;

// Ends of the buttons' paths, the likeliest to lead home first.
constexpr std::string_view PUZZLE_EXITS[] = {
    "/Button - OK",        "/Button - Continue",      "/Button - Exit",
    "/Button - Close",     "/Button - Close Preview", "/Button - Resume",
    "/Button - Game Menu", "/Button - Eye Menu Exit"};
constexpr std::string_view MENU_EXITS[] = {"/Panel/Button - Cancel", "/Button - OK", "/Button - Close",
                                           "/Button - Back"};
/// The question whether to leave a puzzle is one that the back key cannot say yes to.
constexpr std::string_view YES[] = {"/Button - OK"};
constexpr std::string_view PLAY[] = {"/Home Screen/Buttons/Button - Play"};

// The outer loop runs over the button names, so their order in the list decides, not which target
// lies in front.
std::optional<Vec2> FirstWithinReach(std::span<const std::string_view> buttons) {
    const std::vector<Target> targets = TappableTargets();
    for (const std::string_view button : buttons) {
        for (const Target& each : targets) {
            if (each.object->Path().ends_with(button)) return each.point;
        }
    }
    return std::nullopt;
}

void LetThingsSettle(Player& player) {
    for (int i = 0; i < FRAMES_A_STEP; ++i) player->Frame({}, STEP_FRAME_SECONDS);
}

// With the back key in the menus the span stays empty, no button is found, and the key is pressed.
// In a puzzle a visible OK is tapped instead, as pressing back again would not confirm the
// question.
void StepOut(Player& player, WayOut way) {
    const bool inPuzzle = static_cast<bool>(quillory::Director().GamePlayManager);
    std::span<const std::string_view> buttons;
    if (way == WayOut::Buttons) {
        buttons = inPuzzle ? std::span<const std::string_view>(PUZZLE_EXITS) : MENU_EXITS;
    } else if (inPuzzle) {
        buttons = YES;
    }
    if (const auto button = FirstWithinReach(buttons)) return player->Tap(*button);
    if (way == WayOut::BackKey) player->Back();
}

}  // namespace

void FindWayHome(Player& player, WayOut way) {
    int stepsAtHome = 0;
    for (int step = 0; step < PATIENCE_STEPS; ++step) {
        LetThingsSettle(player);
        if (player->app.HasQuit()) player.KillAndRelaunch();
        if (FirstWithinReach(PLAY)) {
            // The home screen may have been on its way out.
            if (++stepsAtHome == 2) return;
        } else if (!player->app.HasQuit() && quillory::GameDirector::Instance()) {
            // While there is no director, as may be just after a relaunch, the step only waits.
            stepsAtHome = 0;
            StepOut(player, way);
        }
    }
    throw std::runtime_error(way == WayOut::BackKey ? "the back key does not lead home"
                                                    : "no button leads home");
}

void TryTheMenus(Player& player) {
    PressShop(player);
    FindWayHome(player, WayOut::Buttons);
    OpenCollection(player);
    player->Tap(CentreOf(FrontCell(player)));
    // Random play may already have begun this picture, so either button will do.
    player.WaitUntil("the set-up popup", [] { return Player::Sees("NEW") || Player::Sees("CONTINUE"); });
}

}  // namespace support
