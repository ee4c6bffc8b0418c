#include "platform/desktop/desktop_device.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/desktop/input_reader.h"
#include "platform/desktop/services.h"
#include "platform/desktop/sound_card.h"
#include "platform/desktop/window.h"
#include "platform/http.h"

namespace platform {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// After this long with no input, painting or transfer, frames come slowly until there is some.
constexpr double IDLE_AFTER_SECONDS = 0.5;
/// Slept on top of an ordinary frame's wait, unless input comes.
constexpr int IDLE_EXTRA_MILLISECONDS = 33;
constexpr int PAUSED_EXTRA_MILLISECONDS = 250;
constexpr int CLOSING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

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
      nextFrame(lastFrame),
      lastActivity(lastFrame) {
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

DesktopDevice::Frame DesktopDevice::WaitForFrame() {
    Sleep();
    const bool wasPaused = IsPaused();
    Frame frame{ReadInput()};
    if (IsPaused() != wasPaused) soundCard->Suspend(IsPaused());

    const double now = Now();
    if (!frame.input.empty() || http->AnyInFlight()) lastActivity = now;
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

void DesktopDevice::Sleep() {
    if (window->TakePainted()) lastActivity = lastFrame;
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Now()));
    if (closingSignalled) return;
    if (IsPaused()) {
        SDL_WaitEventTimeout(nullptr, PAUSED_EXTRA_MILLISECONDS);
    } else if (lastFrame - lastActivity > IDLE_AFTER_SECONDS) {
        SDL_WaitEventTimeout(nullptr, IDLE_EXTRA_MILLISECONDS);
    }
}

std::vector<InputEvent> DesktopDevice::ReadInput() {
    bool refit = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        refit = refit || SpoilsPixels(event);
        if (!IsFromTouchPad(event)) reader->Read(event, window->Size());
    }
    if (refit) window->Refit();
    if (closingSignalled.exchange(false)) reader->Read({.type = SDL_QUIT}, window->Size());
    return reader->Take();
}

}  // namespace platform
