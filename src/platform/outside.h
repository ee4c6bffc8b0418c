/// The services beyond the game: other apps, analytics, reminders and push notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using Properties = std::vector<std::pair<std::string, std::string>>;

/// Hands things to the browser, the mail client and the gallery.
class Sharing {
public:
    enum class Permission { Denied, Granted, ShouldAsk };

    virtual ~Sharing() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void MailPicture(const std::string& subject, const std::string& path) = 0;
    /// Copies the file into the gallery under one plain name made from `name`, never replacing a different
    /// picture. Answers whether the picture is there now.
    virtual bool AddToGallery(const std::string& path, const std::string& name) = 0;

    virtual Permission CheckPermission(const std::string& permission) = 0;
    virtual Permission RequestPermission(const std::string& permission) = 0;
};

class Analytics {
public:
    enum class Service { Product, Engine, AppPlatform };
    using Value = std::variant<std::string, int, bool>;
    using EventProperties = std::vector<std::pair<std::string, Value>>;

    static std::string_view NameOf(Service service);

    virtual ~Analytics() = default;

    // A service that stays on the machine needs no key, depends on nothing, and need not count periods of
    // use.
    virtual void Start(const std::string& /*apiKey*/) {}
    /// "available", or what the app-platform service lacks.
    virtual std::string CheckDependencies() { return "available"; }
    /// A period of use begins or ends.
    virtual void SetInUse(bool /*inUse*/) {}

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;
    virtual void Record(Service service, const std::string& event, const EventProperties& properties) = 0;
};

/// Local notifications that wait for their time, also across launches.
class Reminders {
public:
    struct Channel {
        std::string id, name, description;
        bool highImportance = false;
    };
    struct Reminder {
        int id = 0;
        std::string channel, title, text, smallIcon, largeIcon;
        std::int64_t fireUnixSeconds = 0;
    };

    virtual ~Reminders() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces a pending reminder with the same id.
    virtual void Schedule(const Reminder& reminder) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Reminder> Pending() const = 0;
    /// Shows those whose time has come; the frame loop calls it.
    virtual void Poll() = 0;
};

/// Push notifications that the player has opened. They wait until the service is started.
class Push {
public:
    using Handler = std::function<void(const Properties& data)>;

    void Start(std::string applicationId, std::string senderNumber, Handler onOpened);
    void Open(Properties data);
    /// Delivers what was opened; the frame loop calls it.
    void Poll();

private:
    std::string applicationId, senderNumber;
    Handler onOpened;
    std::vector<Properties> opened;
};

}  // namespace platform
