/// Runs the real game with no window, on a clock that moves only when told. The command-line driver, the
/// tests, the benchmarks and the tour all play through it. Transfers, unpacking and decoding reach the game
/// at moments of that clock, so that one seed and one set of commands play one game on any machine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/geometry.h"
#include "platform/headless/headless_device.h"

namespace engine {
class Object;
}

namespace drive {

using engine::Vec2;

inline constexpr double FRAME_SECONDS = 1.0 / 60;

/// Positions are screen pixels from the top left, as in a screenshot. Every operation that runs a frame
/// throws std::runtime_error when the frame loop has caught a failure.
class Driver {
public:
    /// Runs no frame yet.
    explicit Driver(platform::DeviceOptions options);
    /// For something other than the game: `launch` sets up the first scene.
    Driver(platform::DeviceOptions options, const std::function<void()>& launch);
    /// Like a kill: nothing is saved.
    ~Driver();

    void Frame(const std::vector<platform::InputEvent>& events = {}, double seconds = FRAME_SECONDS);
    void Wait(double seconds);

    /// Each is followed by one frame.
    void Down(int finger, Vec2 at);
    void Move(int finger, Vec2 to);
    void Up(int finger, Vec2 at);
    void Tap(Vec2 at);
    void Wheel(Vec2 at, float notches);
    void Back();
    void Type(const std::string& text);
    void Enter();
    void Pause();
    void Resume();
    void Push(const std::string& packId);
    void Quit();

    platform::Bitmap Capture();
    void Shot(const std::string& file);
    std::vector<platform::JournalEntry> TakeEvents();

    platform::HeadlessDevice device;
    engine::App app;

private:
    /// A frame that leaves its failures to be reported later.
    void Step(const std::vector<platform::InputEvent>& events, double seconds = FRAME_SECONDS);
    void LetRequestsRun();
};

/// An object's upright bounds in the driver's coordinates: `min` is the top left corner.
engine::Rect RectOf(const engine::Object& object);

}  // namespace drive
