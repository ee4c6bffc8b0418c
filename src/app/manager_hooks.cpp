/*
 * Carries out the director's requests by passing them to the network controller, the store kit
 * handler and the game state manager, and signs a new user up to the older backend. The sign-up is
 * the one operation that spans frames: it builds a random user, waits for the server's answer,
 * then fills the director's user model from the user that has become current. The others are
 * single forwarded calls that finish at once as far as this code is concerned.
 */
#include "app/manager_hooks.h"

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/user.h"
#include "core/utility.h"
#include "net/legacy/parse.h"
#include "net/network_controller.h"
#include "net/store_kit_handler.h"
#include "puzzle/game_state_manager.h"

namespace quillory {

namespace {

Parse::ParseUser NewLegacyUser() {
    Parse::ParseUser user;
    user.Username = Utility::CreateRandomUserId();
    user.Password = QLConstants::DEFAULT_PASSWORD();
    // The number is padded with zeros to at least four digits, so 42 gives "Player0042".
    user.Set("displayName", fmt::format("Player{:04}", RandomRange(0, 10'000)));
    return user;
}

UserPtr PlayerFrom(const Parse::ParseUser& user) {
    auto player = std::make_shared<QLUserModel>();
    player->Id = user.ObjectId;
    player->UserName = user.Username;
    return player;
}

}  // namespace

void ManagerHooks::Heartbeat() {
    Director().Network()->Heartbeat(true);
}

// Does nothing when a legacy user already exists. A failed or cancelled sign-up leaves the
// director's user model and the connected flag as they were.
Task ManagerHooks::SignUpLegacyUser() {
    if (Parse::ParseUser::CurrentUser()) co_return;
    Log("Director CreateUserRoutine()");
    const Parse::ParseTask signUp = NewLegacyUser().SignUpAsync();
    while (!signUp.IsCompleted) co_await NextFrame();
    if (signUp.IsFaulted || signUp.IsCanceled) co_return;

    // The user built for the request was a temporary, so the signed-up one, with its ObjectId, is
    // read back from CurrentUser. This relies on the check above: only a successful sign-up gets
    // here.
    const Parse::ParseUser& user = *Parse::ParseUser::CurrentUser();
    GameDirector& director = Director();
    director.UserModel = PlayerFrom(user);
    user.SaveAsync();
    director.Network()->isConnected = true;
    // Must follow the new user model, since the id reported to analytics is read from it.
    QLAnalytics::SetUserId(director.UserModel->Id);
}

void ManagerHooks::HideDownloadBar() {
    QLStoreKitHandler::Instance()->HideProgressBarOnSceneChange();
}

void ManagerHooks::SaveGameState(const ProgressPtr& progress) {
    // Null progress means that the caller has none to hand over, and picks the overload that takes
    // no argument.
    if (progress) {
        Director().GameStateManager()->SaveGameState(progress);
    } else {
        Director().GameStateManager()->SaveGameState();
    }
}

}  // namespace quillory
