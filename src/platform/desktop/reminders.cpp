#include "platform/desktop/launch.h"
#include "platform/desktop/services.h"
#include "platform/device.h"
#include "platform/stored_reminders.h"

namespace platform {
namespace {

/// A notification's body is read as markup, and ours comes from the server.
std::string WithoutMarkup(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

class DesktopReminders : public StoredReminders {
public:
    using StoredReminders::StoredReminders;

private:
    void Show(const Reminder& reminder, const Channel& channel) override {
        // The desktop's one higher level is for alarms, which stay until dismissed.
        const char* urgency = channel.highImportance ? "normal" : "low";
        const std::string icon = PathInside(ContentFolder(), "builtin/art/" + reminder.largeIcon + ".png");
        Launch({"notify-send", "--app-name", "Quillory", "--urgency", urgency, "--icon", icon, "--",
                reminder.title, WithoutMarkup(reminder.text)});
    }
};

}  // namespace

std::unique_ptr<Reminders> CreateDesktopReminders(const DataFolder& data, const Clock& clock) {
    return std::make_unique<DesktopReminders>(data, clock);
}

}  // namespace platform
