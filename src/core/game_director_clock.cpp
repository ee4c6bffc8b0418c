#include "core/constants.h"
#include "core/director_hooks.h"
#include "core/game_director.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {

namespace {

constexpr double FIRST_POLL_SECONDS = 10;
constexpr double POLL_SECONDS = 60;

/// Without separators, as every installed game has them stored; 1 November thus reads like 11 January.
std::string Digits(int first, int second, int year) {
    return fmt::format("{}{}{}", first, second, year);
}

void Store(const char* key, const std::string& digits) {
    platform::Prefs().SetString(key, digits);
    platform::Prefs().Save();
}

}  // namespace

void GameDirector::Update() {
    if (!timerRunning) RestartClock();
}

void GameDirector::OnApplicationPause(bool paused) {
    if (paused || std::exchange(firstRun, false)) return;
    StopTask(&GameDirector::RunClock);
    timerRunning = false;
    if (!isPackDownloadRunning) PoolNetworkConnectivity();
}

void GameDirector::RestartClock() {
    refreshTimer = true;
    StopTask(&GameDirector::RunClock);
    StartTask(&GameDirector::RunClock);
    timerRunning = true;
}

Task GameDirector::RunClock() {
    // Each wait ends on a frame, a little late; counting from the start keeps that from adding up.
    for (double due = Time().realNow + 1;; due += 1) {
        co_await RealSeconds(due - Time().realNow);
        Tick();
    }
}

void GameDirector::Tick() {
    if (!isServerTimeFetched || !heartbeatCallCompleted || !TimerTick.HasSubscribers()) return;
    TimerTick.Raise(refreshTimer);
    CurrentDate = CurrentDate.AddSeconds(1);
    refreshTimer = false;
}

void GameDirector::CheckNetworkConnectivity() {
    CancelInvoke(&GameDirector::PoolNetworkConnectivity);
    if (isServerTimeFetched) return;
    InvokeRepeating(&GameDirector::PoolNetworkConnectivity, FIRST_POLL_SECONDS, POLL_SECONDS);
}

void GameDirector::PoolNetworkConnectivity() {
    Hooks().Heartbeat();
}

void GameDirector::SetIsDateChanged() {
    isDateChanged = platform::Prefs().GetString(QLConstants::SAVE_DATE) != Digits(day, month, year);
}

void GameDirector::DetIsDateChangedAfterDownloadingImage() {
    isDateChanged = false;
    Store(QLConstants::SAVE_DATE, Digits(day, month, year));
}

void GameDirector::SetIsThumbnailDownload() {
    isNewThumbnailDownloaded =
        platform::Prefs().GetString(QLConstants::SAVE_THUMBNAIL) == Digits(month, day, year);
}

void GameDirector::DetIsDateChangedAfterDownloadingThumbnail() {
    isNewThumbnailDownloaded = true;
    Store(QLConstants::SAVE_THUMBNAIL, Digits(month, day, year));
}

}  // namespace quillory
