#include "core/director_hooks.h"
#include "core/game_director.h"
#include "engine/render/texture.h"

namespace quillory {

void GameDirector::CreateUser() {
    StartTask(&GameDirector::CreateUserRoutine);
}

Task GameDirector::CreateUserRoutine() {
    Task signUp = Hooks().SignUpLegacyUser();
    co_await signUp;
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
