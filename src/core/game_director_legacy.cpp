#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/user.h"
#include "core/utility.h"
#include "engine/render/texture.h"
#include "net/legacy/parse.h"
#include "net/network_controller.h"

namespace quillory {

namespace {

Parse::ParseUser NewLegacyUser() {
    Parse::ParseUser user;
    user.Username = Utility::CreateRandomUserId();
    user.Password = QLConstants::DEFAULT_PASSWORD();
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

void GameDirector::CreateUser() {
    StartTask(&GameDirector::CreateUserRoutine);
}

Task GameDirector::CreateUserRoutine() {
    if (Parse::ParseUser::CurrentUser()) co_return;
    Log("Director CreateUserRoutine()");
    const Parse::ParseTask signUp = NewLegacyUser().SignUpAsync();
    while (!signUp.IsCompleted) co_await NextFrame();
    if (signUp.IsFaulted || signUp.IsCanceled) co_return;

    const Parse::ParseUser& user = *Parse::ParseUser::CurrentUser();
    UserModel = PlayerFrom(user);
    user.SaveAsync();
    Network()->isConnected = true;
    QLAnalytics::SetUserId(UserModel->Id);
}

void GameDirector::UnloadResources() {
    UnloadUnusedAssets();
}

void GameDirector::StartStopWatch() {
    stWatch = DateTime::UtcNow();
}

void GameDirector::EndStopWatch() {
    if (!stWatch) return;
    Log("Time Elapsed : {}", (DateTime::UtcNow() - *stWatch).milliseconds);
    stWatch.reset();
}

}  // namespace quillory
