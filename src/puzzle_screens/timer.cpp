#include "puzzle_screens/timer.h"

#include <cmath>

#include "core/popup_controller.h"

namespace quillory {

namespace {

constexpr float SECONDS_PER_MINUTE = 60;
constexpr float MINUTES_PER_HOUR = 60;
constexpr float MOST_HOURS = 99;

struct TrayLayout {
    Vec2 size;
    /// Of its top edge.
    Vec2 position;
};
constexpr TrayLayout SHORT_TRAY{{244, 1144}, {0, 528}};
constexpr TrayLayout LONG_TRAY{{244, 1216}, {0, 601}};

}  // namespace

void Timer::Start() {
    ShowTimer();
    pausedDuration = 0;
    timeOffset = Time().now;
    timerStarted = false;
}

void Timer::Update() {
    if (!timerStarted) return;
    // The time since the last frame, a rest of the window's loop included, is play only if the board was free
    // all along: a touch that covers or frees it comes at the end of that time.
    if (wasHeld) CalculatePausedDuration();
    Tick();
    // The next second to show, even on a board where nothing else moves.
    if (!IsHeld() && IsShown()) FrameWithin(std::floor(TimeElapsed) + 1 - TimeElapsed);
}

/// After the frame's tweens and delayed calls, which may cover or free the board.
void Timer::LateUpdate() {
    wasHeld = IsHeld();
}

/// Whatever keeps the pieces out of reach stops the clock: the pause menu, the cover over the board, and a
/// message popup.
bool Timer::IsHeld() const {
    if (paused || (boardCover && boardCover->ActiveInHierarchy())) return true;
    const Ref<QLPopupController> popups = QLPopupController::Instance();
    return popups && popups->IsShowingAny();
}

void Timer::Tick() {
    TimeElapsed = static_cast<float>(Time().now - timeOffset - pausedDuration + previousTimeSpent);
    if (IsShown()) timerLabel->SetText(GetFormatedTime());
}

bool Timer::IsShown() const {
    return timerLabel->Owner().ActiveInHierarchy();
}

void Timer::CalculatePausedDuration() {
    pausedDuration = Time().now - TimeElapsed - timeOffset + previousTimeSpent;
}

void Timer::OnRestart() {
    pausedDuration = 0;
    timeOffset = Time().now;
    TimeElapsed = 0;
    previousTimeSpent = 0;
    timerStarted = true;
    paused = false;
}

void Timer::StartTimer(float timerOffset) {
    ShowTimer();
    previousTimeSpent = timerOffset;
    timerStarted = true;
    // A save before the next frame must already see the carried seconds.
    Tick();
}

void Timer::ShowTimer() {
    LayOut(true);
}

void Timer::HideTimer() {
    LayOut(false);
}

void Timer::LayOut(bool withTimer) {
    const TrayLayout& tray = withTimer ? SHORT_TRAY : LONG_TRAY;
    inventoryPanel->SetSize(tray.size);
    inventoryPanel->SetAnchoredPosition(tray.position);
    nonTimerInventoryBackground->SetActive(!withTimer);
    timerInventoryBackground->SetActive(withTimer);
    timerBackground->SetActive(withTimer);
    timerLabel->Owner().SetActive(withTimer);
}

std::string Timer::GetTime(float seconds) {
    const float minutes = seconds / SECONDS_PER_MINUTE;
    const float hours = seconds / (SECONDS_PER_MINUTE * MINUTES_PER_HOUR);
    return GetDoubleDigitString(std::min(hours, MOST_HOURS)) + ":" +
           GetDoubleDigitString(std::fmod(minutes, MINUTES_PER_HOUR)) + ":" +
           GetDoubleDigitString(std::fmod(seconds, SECONDS_PER_MINUTE));
}

std::string Timer::GetDoubleDigitString(float n) {
    return fmt::format("{:02.0f}", std::floor(n));
}

}  // namespace quillory
