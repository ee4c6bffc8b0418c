/*
 * Works as a small state machine driven by the director's tick: it waits for today's picture,
 * reads when the next one is released, counts down to that, and starts again. The three flags
 * carry the state between ticks.
 */
#include "store/discovery/premium_pack_timer.h"

#include <algorithm>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/utility.h"

namespace quillory {

namespace {

// Taken off at each tick whatever time has really passed, so the count is right only if ticks come
// a second apart.
constexpr std::int64_t TICK_MILLISECONDS = 1000;

}  // namespace

void QLPremiumPackTimer::OnEnable() {
    Owner().Require<GameDirector>().TimerTick.Subscribe(*this, &QLPremiumPackTimer::Tick);
}

void QLPremiumPackTimer::OnDisable() {
    Owner().Require<GameDirector>().TimerTick.Unsubscribe(*this);
}

void QLPremiumPackTimer::Tick(bool refresh) {
    // Remembered until ReadReleaseTime succeeds, which may be several ticks later.
    if (refresh) refreshTimer = true;
    if (!isPremiumImageSet) {
        isPremiumImageSet = Utility::SetIsPremiumImageAvailableForCurrentDate();
        return;
    }
    if (timerRunning && (remainingTime == TimeSpan{} || Director().CurrentDate >= timerLimit))
        MoveOnToNextPicture();
    // Tested again because MoveOnToNextPicture may just have found no picture for today.
    if (isPremiumImageSet && refreshTimer) ReadReleaseTime();
    if (timerRunning) CountDown();
}

void QLPremiumPackTimer::MoveOnToNextPicture() {
    isPremiumImageSet = Utility::SetIsPremiumImageAvailableForCurrentDate();
    refreshTimer = true;
    timerRunning = false;
}

void QLPremiumPackTimer::ReadReleaseTime() {
    const GameDirector& director = Director();
    const PackPtr pack = director.MetaDataModel->GetPremiumSubcategory();
    const auto next = static_cast<std::size_t>(director.PremiumImageIndex) + 1;
    // Without a later picture refreshTimer stays set, so the next tick tries again.
    if (!pack || next >= pack->GetImageModels().size()) return;
    timerLimit = pack->GetImageModels()[next]->AvailableDate;
    remainingTime = timerLimit - director.CurrentDate;
    refreshTimer = false;
    timerRunning = true;
}

void QLPremiumPackTimer::CountDown() {
    // Stops at zero: 400 milliseconds become 0, not -600, and Tick looks for exactly zero.
    remainingTime = std::max(TimeSpan{remainingTime.milliseconds - TICK_MILLISECONDS}, TimeSpan{});
    remainingDays = std::to_string(remainingTime.Days());
    remainingHours = std::to_string(remainingTime.Hours());
    remainingMinutes = std::to_string(remainingTime.Minutes());
    remainingSeconds = std::to_string(remainingTime.Seconds());
}

}  // namespace quillory
