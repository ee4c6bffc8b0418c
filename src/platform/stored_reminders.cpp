/*
 * Holds reminders in memory by id and mirrors them to a table file, rewriting it whole whenever
 * the pending set is altered. Poll must be called regularly: it shows what has come due, then
 * removes it and saves. Channels are kept in memory only and have to be registered again on each
 * run.
 */
#include "platform/stored_reminders.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/table_file.h"

namespace platform {
namespace {

// The column order is the file's format, and FromRow reads the same seven by position.
Row ToRow(const Reminders::Reminder& reminder) {
    return {std::to_string(reminder.id),
            reminder.channel,
            reminder.title,
            reminder.text,
            reminder.smallIcon,
            reminder.largeIcon,
            std::to_string(reminder.fireUnixSeconds)};
}

Reminders::Reminder FromRow(const Row& row) {
    if (row.size() != 7) throw FileError("a line is no reminder");
    return {NumberInCell<int>(row[0]),         row[1], row[2], row[3], row[4], row[5],
            NumberInCell<std::int64_t>(row[6])};
}

}  // namespace

StoredReminders::StoredReminders(const DataFolder& data, const Clock& clock)
    : path(data.Path(REMINDERS_FILE)), clock(clock) {
    ReadTable(path, [this](const Table& table) {
        std::map<int, Reminder> read;
        for (const Row& row : table) {
            const Reminder reminder = FromRow(row);
            // A later row with the same id replaces the earlier one. `pending` is set only after
            // every row has been read.
            read[reminder.id] = reminder;
        }
        pending = std::move(read);
    });
}

void StoredReminders::RegisterChannel(const Channel& channel) {
    channels[channel.id] = channel;
}

void StoredReminders::Schedule(const Reminder& reminder) {
    pending[reminder.id] = reminder;
    Save();
}

void StoredReminders::Cancel(int id) {
    if (pending.erase(id) > 0) Save();
}

void StoredReminders::CancelAll() {
    pending.clear();
    Save();
}

std::vector<Reminders::Reminder> StoredReminders::Pending() const {
    std::vector<Reminder> reminders;
    reminders.reserve(pending.size());
    for (const auto& [id, reminder] : pending) reminders.push_back(reminder);
    return reminders;
}

void StoredReminders::Poll() {
    // Whole seconds, rounded down: 1999 ms counts as 1, so nothing shows early.
    const std::int64_t now = clock.UnixMilliseconds() / 1000;
    const auto isDue = [now](const auto& entry) { return entry.second.fireUnixSeconds <= now; };
    for (const auto& entry : pending) {
        // While `justLaunched` is set, due reminders are removed below without being shown.
        // Indexing adds an empty channel for an id that was never registered.
        if (isDue(entry) && !justLaunched) Show(entry.second, channels[entry.second.channel]);
    }
    justLaunched = false;
    if (std::erase_if(pending, isDue) > 0) Save();
}

void StoredReminders::Save() const {
    Table table;
    for (const auto& [id, reminder] : pending) table.push_back(ToRow(reminder));
    try {
        WriteTable(path, table);
    } catch (const FileError& error) {
        // The reminders stay in memory, so the next successful save includes them.
        LogError("The reminders were not saved. {}", error.what());
    }
}

}  // namespace platform
