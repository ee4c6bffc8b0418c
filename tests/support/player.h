/// Someone playing the real game on a device of their own. They touch what a player could touch and see what
/// a player could see. Whatever goes wrong is thrown, which fails a test with its message.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace support {

using engine::Vec2;

inline constexpr platform::Screen TABLET{2048, 1536, 264};
inline constexpr platform::Screen WIDE_TABLET{2732, 1536, 264};
inline constexpr platform::Screen PHONE{1920, 1080, 420};

struct PlayerSetup {
    platform::Screen screen = TABLET;
    /// Empty plays offline; LocalHost::Settings gives a server.
    platform::Settings settings;
    std::uint64_t seed = 1;
    /// Starts something other than the game.
    std::function<void()> launch;
    /// Runs before each launch, when the device exists and the game does not: for preferences and old files.
    std::function<void(platform::HeadlessDevice&)> prepare;
    /// A folder that outlives the player, in place of a scratch one.
    std::string dataFolder;
    /// Of the frames that the player waits through. Longer ones get through a long game in fewer frames.
    double waitingFrameSeconds = drive::FRAME_SECONDS;
    /// The game sees what other threads did for it as soon as it is there, as on a player's device, in place
    /// of at moments of game time: for frames measured in real time.
    bool resultsAtOnce = false;
};

/// Positions are screen pixels from the top left. Set QUILLORY_LOG to see the game's log as it runs.
class Player {
public:
    /// Launches the game; no frame has run yet.
    explicit Player(PlayerSetup setup = {});
    ~Player();

    /// The driver: Wait, Down, Move, Up, Back, Type, Pause, Push, Shot and the rest.
    drive::Driver* operator->() const { return driver.get(); }
    drive::Driver& operator*() const { return *driver; }

    /// Ends the game without letting it save. Its files stay for the next launch.
    void Kill();
    void Launch();
    void KillAndRelaunch();

    /// Runs frames until the condition holds; `what` names it in the failure.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                   double patienceSeconds = 30);
    /// Waits for an active object, by name or path.
    engine::Object& WaitFor(const std::string& path, double patienceSeconds = 30);

    /// Waits until the object is at rest and a touch on its middle would reach it, then taps there.
    void Tap(const std::string& path);
    void Tap(engine::Object& object);
    /// The same for the control that shows this text.
    void TapText(const std::string& text);
    /// In a straight line, over some frames. The finger stays down.
    void Slide(int finger, Vec2 from, Vec2 to, int frames = 6);
    /// Down, slide, up: a fling unless it rests before lifting.
    void Drag(Vec2 from, Vec2 to, double restSeconds = 0);

    /// Whether an object is active, or a text that contains `text` is on screen.
    static bool Has(const std::string& path);
    static bool Sees(const std::string& text);
    /// How many events of a kind and name the game has sent since its launch.
    int Count(const std::string& kind, const std::string& name) const;
    bool Logged(const std::string& text) const;

    /// The full path of something in the data folder.
    std::string File(const std::string& name) const { return setup.dataFolder + "/" + name; }

    PlayerSetup setup;
    std::vector<std::string> log;

private:
    void TapWhenReachable(const std::string& what,
                          const std::function<std::vector<engine::Object*>()>& candidates);

    TempFolder folder;
    std::unique_ptr<drive::Driver> driver;
};

Vec2 CentreOf(const engine::Object& object);

}  // namespace support
