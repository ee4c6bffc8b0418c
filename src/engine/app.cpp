/*
 * Runs the frame: time advances, input and services are handled, the world simulates, and a
 * requested quit is carried out last. Update also notes whether anything happened, from which
 * SecondsToRest decides how long the loop may sleep, and that allowance flows back into the next
 * Update. Pausing stops game time and simulation, but services other than push are still polled.
 */
#include "engine/app.h"

#include "engine/input/input_system.h"
#include "engine/render/looks_changed.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/outside.h"
#include "platform/preferences.h"

namespace engine {

App::App(platform::Device& device)
    : device(device),
      input(std::make_unique<InputSystem>()),
      world(std::make_unique<World>()),
      renderer(*device.display) {}

// Defined here because the header only declares InputSystem and World, and unique_ptr needs the
// full types to destroy them.
App::~App() = default;

void App::Update(double seconds, std::span<const platform::InputEvent> events) {
    if (hasQuit) return;
    // The first frame tells the components that the app is active, before any time passes or input
    // arrives.
    if (!std::exchange(launched, true))
        World::Broadcast([](Component& each) { each.OnApplicationPause(false); });
    // The allowance is used up here, so one rest cannot count for two frames.
    world->AdvanceTime(paused ? 0 : seconds, std::exchange(restAllowed, 0));
    const std::uint64_t looksBefore = looksRevision;
    input->BeginFrame();
    for (const platform::InputEvent& event : events) Handle(event);
    PollServices();
    if (!paused) world->Simulate();
    // Quitting waits until the simulation is over, so a request made in the middle of a frame does
    // not cut that frame short.
    if (world->quitRequested) FinishQuitting();
    world->Sweep();
    // A picture that waits for the workers shows as soon as they are done.
    busy = !events.empty() || looksRevision != looksBefore || Texture::AnyBeingDecoded();
}

double App::SecondsToRest() {
    // The answer is also stored, because the next Update needs to know how much sleep was allowed.
    if (hasQuit || busy) return restAllowed = 0;
    // While paused only a resume matters, and that is input.
    return restAllowed = paused ? NEVER : world->SecondsUntilDue();
}

bool App::Draw() {
    if (!renderer.Compose()) return false;
    renderer.Paint();
    return true;
}

void App::PollServices() {
    // Each service has its own guard, so a failure in one does not keep the others from being
    // polled.
    Guarded([this] { device.http->Poll(); });
    Guarded([this] { device.reminders->Poll(); });
    if (!paused) Guarded([this] { device.push->Poll(); });
}

void App::Handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    switch (event.kind) {
        case Kind::Pause: return SetPaused(true);
        case Kind::Resume: return SetPaused(false);
        case Kind::LowMemory: return world->lowMemory.Raise();
        case Kind::Quit: return Quit();
        default:
            // A release still counts while paused, or its finger would stay down for good.
            if (!paused || event.kind == Kind::FingerUp) input->Handle(event);
    }
}

void App::SetPaused(bool pause) {
    // A repeated pause or resume changes nothing and is not announced again.
    if (std::exchange(paused, pause) == pause) return;
    World::Broadcast([pause](Component& each) { each.OnApplicationPause(pause); });
    // Mobile systems may end a paused app without further notice, so the preferences are saved
    // now.
    if (pause) device.preferences->Save();
}

void App::FinishQuitting() {
    SetPaused(true);
    World::Broadcast([](Component& each) { each.OnApplicationQuit(); });
    // SetPaused may have saved already, but the quit handlers ran after that and can have changed
    // preferences.
    device.preferences->Save();
    hasQuit = true;
}

}  // namespace engine
