/// Everything that the game knows of the world. One device is current at a time: the one that exists.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Analytics;
class Audio;
class Clock;
class DataFolder;
class Display;
class Http;
class Preferences;
class Push;
class Random;
class Reminders;
class Sharing;

/// The screen as the game sees it, fixed for the run.
struct Screen {
    /// The narrowest shape, width to height, that the screens are laid out for: on a narrower one, such as a
    /// square or an upright screen, controls lie off it or over each other.
    static constexpr int NARROWEST_WIDTH = 4, NARROWEST_HEIGHT = 3;

    int width = 2048;
    int height = 1536;
    float dpi = 264;
};

/// The files that the device keeps in the data folder, beside the game's own.
inline constexpr const char* PREFERENCES_FILE = "preferences";
inline constexpr const char* REMINDERS_FILE = "reminders";
inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

/// The deployment's values by name: addresses, ids and keys.
using Settings = std::map<std::string, std::string, std::less<>>;

struct DeviceOptions {
    std::string dataFolder;
    Screen screen;
    Settings settings;
    std::uint64_t seed = 1;
};

/// The parts that are the same everywhere. A subclass supplies those that touch the player.
class Device {
public:
    /// Throws when there is none.
    static Device& Current();

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    /// Empty when the settings leave it out.
    std::string Setting(std::string_view name) const;
    /// For the rest of this run.
    void OverrideSetting(const std::string& name, std::string value) { settings[name] = std::move(value); }
    /// A built-in resource, by its path in the baked content; none when there is no such resource.
    std::optional<std::string> ReadResource(std::string_view name) const;

    const Screen screen;
    std::string model, operatingSystem, uniqueId;

    std::unique_ptr<DataFolder> data;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Random> random;
    std::unique_ptr<Http> http;
    std::unique_ptr<Push> push;

    std::unique_ptr<Clock> clock;
    std::unique_ptr<Display> display;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Sharing> sharing;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Reminders> reminders;

    /// Keeps the screen from going to sleep, or gives that choice back to the system.
    virtual void KeepAwake(bool awake) = 0;

protected:
    explicit Device(DeviceOptions options);

private:
    Settings settings;
};

/// The folder of baked content: "content" in the nearest folder above the running program that has one.
/// Built-in resources lie in its "builtin" folder. Throws when there is none.
std::string ContentFolder();

inline Preferences& Prefs() {
    return *Device::Current().preferences;
}

}  // namespace platform
