/// Reminds the player to come back: tomorrow, the day after, in a week and in a fortnight, at about seven in
/// the evening. Only the last time that they left counts.
#pragma once

#include <string>

#include "core/manager_slots.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLLocalNotificationController : public Component {
public:
    void Start() override;

    /// Plans the four reminders afresh.
    void DailyNotifications();
    void TestNotification(int time, int id);

    // Neither throws: a failure of the scheduler is logged.
    void cancelNotification(int id);
    /// `time` is in seconds from now.
    void sendNotification(int time, int id, const std::string& title, const std::string& text);

private:
    void Replace(int time, int id, const std::string& title, const std::string& text);
};

template <>
struct ManagerSlot<Slot::LocalNotifications> {
    using type = QLLocalNotificationController;
};

}  // namespace quillory
