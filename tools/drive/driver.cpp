/*
 * Plays the app frame by frame on a headless device. Input calls wrap their events in a Frame,
 * which runs a Step and then throws the failures that the engine caught. Step alone leaves them
 * waiting, so that Tap can run its second frame first. Once the app has quit, Step does nothing,
 * and later input is dropped without an error.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/engine.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/pacing.h"
#include "scenes/launch.h"

namespace drive {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr std::chrono::microseconds POLL_INTERVAL{250};

// Several failures share one message, joined by "; ", since only one exception can be thrown.
void ThrowCaughtFailures() {
    std::string failures;
    for (const std::string& each : engine::TakeCaughtFailures())
        failures += (failures.empty() ? "" : "; ") + each;
    if (!failures.empty()) throw std::runtime_error("the frame loop caught: " + failures);
}

}  // namespace

Driver::Driver(platform::DeviceOptions options) : Driver(std::move(options), quillory::Launch) {}

// The app is built on the device, so `device` must stay declared before `app`; it is then also
// destroyed after it. The launch function runs when both exist.
Driver::Driver(platform::DeviceOptions options, const std::function<void()>& launch)
    : device(std::move(options)), app(device) {
    launch();
}

Driver::~Driver() = default;

void Driver::Frame(const std::vector<platform::InputEvent>& events, double seconds) {
    Step(events, seconds);
    ThrowCaughtFailures();
}

void Driver::Step(const std::vector<platform::InputEvent>& events, double seconds) {
    if (app.HasQuit()) return;
    if (!platform::Pacing::Current()) LetRequestsRun();
    device.AdvanceClock(seconds);
    app.Update(seconds, events);
    // Reached only in the step in which the app quits, because later steps return at the top.
    if (app.HasQuit()) device.journal.push_back({"quit", "quit", {}});
}

/// Seeing results at once, a frame in which a request stays in flight, or archives are being unpacked, takes
/// as long as it would for a player.
void Driver::LetRequestsRun() {
    // The limit is real time and does not depend on the `seconds` given to the step. The loop ends
    // as soon as nothing is busy, so an idle frame does not sleep.
    const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(FRAME_SECONDS);
    const auto busy = [&] { return device.http->AnyInFlight() || platform::ZipUnpacking::AnyUnderWay(); };
    while (busy() && std::chrono::steady_clock::now() < frameEnd) {
        std::this_thread::sleep_for(POLL_INTERVAL);
        device.http->Poll();
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, and less than half a frame runs none. A failure
    // thrown by a frame ends the wait early.
    for (long long frames = std::llround(seconds / FRAME_SECONDS); frames > 0 && !app.HasQuit(); --frames)
        Frame();
}

void Driver::Down(int finger, Vec2 at) {
    Frame({{Kind::FingerDown, finger, at.x, at.y}});
}

void Driver::Move(int finger, Vec2 to) {
    Frame({{Kind::FingerMove, finger, to.x, to.y}});
}

void Driver::Up(int finger, Vec2 at) {
    Frame({{Kind::FingerUp, finger, at.x, at.y}});
}

void Driver::Tap(Vec2 at) {
    // The finger lifts even when its press has failed.
    Step({{Kind::FingerDown, 0, at.x, at.y}});
    // A tap thus takes two frames, and this second one reports what the press left behind.
    Up(0, at);
}

void Driver::Wheel(Vec2 at, float notches) {
    Frame({{.kind = Kind::Wheel, .x = at.x, .y = at.y, .notches = notches}});
}

void Driver::Back() {
    Frame({{Kind::Back}});
}

void Driver::Type(const std::string& text) {
    Frame({{.kind = Kind::Text, .text = text}});
}

void Driver::Enter() {
    Frame({{Kind::Enter}});
}

void Driver::Pause() {
    Frame({{Kind::Pause}});
}

void Driver::Resume() {
    Frame({{Kind::Resume}});
}

void Driver::Push(const std::string& packId) {
    device.push->Open({{"packId", packId}});
    Frame();
}

void Driver::Quit() {
    // Both events go into the same frame, the pause ahead of the quit.
    Frame({{Kind::Pause}, {Kind::Quit}});
}

platform::Bitmap Driver::Capture() {
    // Draws without a step, so neither the clock nor the game moves on. Failures while drawing are
    // thrown before a picture is taken.
    app.Draw();
    ThrowCaughtFailures();
    return device.Offscreen().Capture();
}

void Driver::Shot(const std::string& file) {
    platform::ReplaceFile(file, platform::EncodePng(Capture()), platform::Durability::Cached);
}

std::vector<platform::JournalEntry> Driver::TakeEvents() {
    // Leaves the journal empty, so each entry is handed out once.
    return std::exchange(device.journal, {});
}

engine::Rect RectOf(const engine::Object& object) {
    const engine::Rect rect = object.ScreenRect();
    const float height = engine::ScreenSize().y;
    // Screen rectangles count y upwards and the driver counts it downwards, so the top edge comes
    // from max.y. On a screen 1000 high, 700 to 900 becomes 100 to 300.
    return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

}  // namespace drive
