/// Reminders kept in the data folder. A subclass says how one is shown.
#pragma once

#include <map>

#include "platform/outside.h"

namespace platform {

class Clock;
class DataFolder;

class StoredReminders : public Reminders {
public:
    StoredReminders(const DataFolder& data, const Clock& clock);

    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Reminder& reminder) override;
    void Cancel(int id) override;
    void CancelAll() override;
    /// In the order of their ids.
    std::vector<Reminder> Pending() const override;
    /// Those that fell due while the game was closed are dropped unseen: the player is back already.
    void Poll() override;

private:
    virtual void Show(const Reminder& reminder, const Channel& channel) = 0;
    void Save() const;

    std::string path;
    const Clock& clock;
    std::map<std::string, Channel> channels;
    std::map<int, Reminder> pending;
    bool justLaunched = true;
};

}  // namespace platform
