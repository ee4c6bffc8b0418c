/// Counts down, on the director's tick, to the release of the premium pack's next picture.
#pragma once

#include <string>

#include "core/date_time.h"
#include "core/manager_slots.h"
#include "core/prelude.h"
#include "engine/scene/component.h"

namespace quillory {

class QLPremiumPackTimer : public Component {
public:
    /// Without leading zeros, and empty until the first count.
    std::string remainingDays, remainingHours, remainingMinutes, remainingSeconds;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick(bool refresh);
    void MoveOnToNextPicture();
    void ReadReleaseTime();
    void CountDown();

    DateTime timerLimit;
    TimeSpan remainingTime;
    /// The pack has a picture for today.
    bool isPremiumImageSet = false;
    /// The release time must be read again.
    bool refreshTimer = false;
    bool timerRunning = false;
};

template <>
struct ManagerSlot<Slot::PremiumPackTimer> {
    using type = QLPremiumPackTimer;
};

}  // namespace quillory
