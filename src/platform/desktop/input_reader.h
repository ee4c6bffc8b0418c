/// Turns the desktop's events into those of a tablet.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/input_event.h"

namespace platform {

class InputReader {
public:
    explicit InputReader(const Screen& screen) : screen(screen) {}

    /// `windowSize` is in the units of the pointer's position.
    void Read(const SDL_Event& event, SDL_Point windowSize);
    /// What was read since the last call.
    std::vector<InputEvent> Take();

    bool IsPaused() const { return paused; }

private:
    /// A finger on a touch screen, or the mouse.
    struct Contact {
        SDL_TouchID device;
        SDL_FingerID id;

        bool operator==(const Contact&) const = default;
    };
    static constexpr Contact MOUSE{SDL_MOUSE_TOUCHID, 0};

    void ReadButton(const SDL_MouseButtonEvent& button);
    void ReadTouch(const SDL_TouchFingerEvent& touch);
    void ReadKey(const SDL_KeyboardEvent& key);
    void ReadWindow(const SDL_WindowEvent& window);
    void SetPaused(bool pause);

    /// Positions are in the window.
    void Press(Contact contact, Point position);
    void Move(Contact contact, Point position);
    void Lift(Contact contact, Point position);
    InputEvent& Add(InputEvent::Kind kind, int finger, Point position);
    Point OnScreen(Point position) const;
    std::optional<int> FingerOf(const std::optional<Contact>& contact) const;

    Screen screen;
    SDL_Point window{};
    /// By finger number; empty where that number is free.
    std::vector<std::optional<Contact>> fingers;
    Point pointer;
    bool paused = false;
    std::vector<InputEvent> events;
};

}  // namespace platform
