/// One run of a game on a device: the frame, and the life cycle round it.
#pragma once

#include <memory>
#include <span>

#include "engine/render/renderer.h"
#include "platform/input_event.h"

namespace platform {
class Device;
}

namespace engine {

class InputSystem;
class World;

class App {
public:
    explicit App(platform::Device& device);
    /// Destroys every object and resets every static. It saves nothing: quitting does that.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// A frame without its drawing, `seconds` after the last. While paused it only listens for the resume.
    void Update(double seconds, std::span<const platform::InputEvent> events = {});
    /// Answers whether anything had to be painted.
    bool Draw();
    /// After a frame, how long the loop may sleep unless input comes: 0 while anything moves or was touched,
    /// otherwise until a task, a delayed call or a tween is due. The next Update counts the time slept, up to
    /// this, whole in game time.
    double SecondsToRest();

    bool Paused() const { return paused; }
    bool HasQuit() const { return hasQuit; }
    Renderer& GetRenderer() { return renderer; }

private:
    void PollServices();
    void Handle(const platform::InputEvent& event);
    void SetPaused(bool pause);
    void FinishQuitting();

    platform::Device& device;
    /// Before the world, whose components unsubscribe from it as they go.
    std::unique_ptr<InputSystem> input;
    std::unique_ptr<World> world;
    Renderer renderer;
    /// What SecondsToRest allowed last.
    double restAllowed = 0;
    /// Something changed on screen or was touched in the last frame, so the next may well change too.
    bool busy = true;
    bool launched = false;
    bool paused = false;
    bool hasQuit = false;
};

}  // namespace engine
