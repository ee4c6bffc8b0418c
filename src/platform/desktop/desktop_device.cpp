#include "platform/desktop/desktop_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <span>
#include <thread>

#include "platform/desktop/input_reader.h"
#include "platform/desktop/services.h"
#include "platform/desktop/sound_card.h"
#include "platform/desktop/window.h"
#include "platform/http.h"

namespace platform {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// The longest rest, so that a reminder falls due and a closing signal is heard on time without a frame
/// that the game asked for.
constexpr double LONGEST_REST_SECONDS = 1;
constexpr int CLOSING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
/// Taken off the queue of events together.
constexpr int EVENTS_AT_ONCE = 64;

std::atomic<bool> closingSignalled = false;

void OnClosingSignal(int) {
    closingSignalled = true;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SpoilsPixels(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                             event.window.event == SDL_WINDOWEVENT_EXPOSED);
}

/// A touch pad reports its fingers too, but it already works the pointer.
bool IsFromTouchPad(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN &&
           SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

DesktopDevice::DesktopDevice(const VideoSystem&, DeviceOptions options)
    : Device(std::move(options)),
      reader(std::make_unique<InputReader>(screen)),
      lastFrame(Now()),
      nextFrame(lastFrame) {
    for (const int signal : CLOSING_SIGNALS) std::signal(signal, OnClosingSignal);
    clock = CreateSystemClock();
    sharing = CreateDesktopSharing();
    analytics = CreateAnalyticsLog(*data, *clock);
    reminders = CreateDesktopReminders(*data, *clock);
    display = Window::Open(screen);
    window = static_cast<Window*>(display.get());
    audio = std::make_unique<SoundCard>();
    soundCard = static_cast<SoundCard*>(audio.get());
}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::KeepAwake(bool awake) {
    if (awake) return SDL_DisableScreenSaver();
    SDL_EnableScreenSaver();
}

DesktopDevice::Frame DesktopDevice::WaitForFrame(double restSeconds) {
    Sleep(restSeconds);
    const bool wasPaused = IsPaused();
    Frame frame{ReadInput()};
    if (IsPaused() != wasPaused) soundCard->Suspend(IsPaused());

    const double now = Now();
    frame.seconds = static_cast<float>(wasPaused ? FRAME_SECONDS : now - lastFrame);
    lastFrame = now;
    // A frame that came late starts the beat afresh.
    const bool onTheBeat = now - nextFrame < FRAME_SECONDS / 2;
    nextFrame = (onTheBeat ? nextFrame : now) + FRAME_SECONDS;
    return frame;
}

bool DesktopDevice::IsPaused() const {
    return reader->IsPaused();
}

/// Never sooner than the beat, so that a stream of input makes no more frames than an animation does.
void DesktopDevice::Sleep(double restSeconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Now()));
    if (closingSignalled || restSeconds <= 0 || http->AnyInFlight()) return;
    const double wakeAt = lastFrame + std::min(restSeconds, LONGEST_REST_SECONDS);
    // Rounded up, since a wake a little early would find nothing due and rest again.
    const int milliseconds = static_cast<int>(std::ceil(1000 * (wakeAt - Now())));
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::vector<InputEvent> DesktopDevice::ReadInput() {
    bool refit = false;
    // Asking the window system once a frame, and not once for each event as polling would.
    SDL_PumpEvents();
    std::array<SDL_Event, EVENTS_AT_ONCE> events;
    for (int taken = EVENTS_AT_ONCE; taken == EVENTS_AT_ONCE;) {
        taken = std::max(
            0, SDL_PeepEvents(events.data(), EVENTS_AT_ONCE, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT));
        for (const SDL_Event& event : std::span(events.data(), static_cast<std::size_t>(taken))) {
            refit = refit || SpoilsPixels(event);
            if (!IsFromTouchPad(event)) reader->Read(event, window->Size());
        }
    }
    if (refit) window->Refit();
    if (closingSignalled.exchange(false)) reader->Read({.type = SDL_QUIT}, window->Size());
    return reader->Take();
}

}  // namespace platform
