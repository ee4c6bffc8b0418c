/// The play clock, its box above the tray, and the tray's two layouts. It counts whether or not it is shown,
/// and holds while the in-game menu pauses it or covers the board, or a message popup covers it.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace quillory {

class Timer : public Component {
public:
    Ref<Text> timerLabel;
    Ref<Object> inventoryPanel;
    Ref<Object> nonTimerInventoryBackground;
    Ref<Object> timerInventoryBackground;
    Ref<Object> timerBackground;
    Ref<Object> grid;
    /// While it is active, no touch reaches the pieces.
    Ref<Object> boardCover;

    /// Seconds spent on this puzzle, those carried over from a saved board included.
    float TimeElapsed = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void OnRestart();
    void StartTimer(float timerOffset);
    void StopTimer() { timerStarted = false; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void ShowTimer();
    void HideTimer();

    std::string GetFormatedTime() const { return GetTime(TimeElapsed); }
    /// As hh:mm:ss; the hours stop at 99.
    static std::string GetTime(float seconds);
    static std::string GetDoubleDigitString(float n);

private:
    bool IsHeld() const;
    void Tick();
    bool IsShown() const;
    void CalculatePausedDuration();
    void LayOut(bool withTimer);

    /// On the game clock.
    double timeOffset = 0;
    double pausedDuration = 0;
    float previousTimeSpent = 0;
    bool paused = false;
    bool timerStarted = false;
    /// As it was at the end of the last frame.
    bool wasHeld = false;
};

}  // namespace quillory
