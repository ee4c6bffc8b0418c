/// Follows the fingers, recognises their gestures, and tells the controls and then the subscribers.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/gestures.h"
#include "engine/input/pointer_router.h"
#include "platform/input_event.h"

namespace engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Get();

    /// Forgets last frame's key, and raises the gestures that come from time passing.
    void BeginFrame();
    void Handle(const platform::InputEvent& event);

    Vec2 PointerPosition() const { return fingers.empty() ? lastPosition : fingers.front().pointer.position; }

    GestureEvents gestures;
    bool multiTouch = true;
    bool backPressed = false;

private:
    struct Finger {
        Pointer pointer;
        double downAt = 0;
        bool dragging = false;
        bool longPressed = false;
    };

    Finger* Find(int number);
    void Down(int number, Vec2 position);
    void Move(int number, Vec2 position);
    void Up(int number, Vec2 position);
    void RecogniseRelease(const Finger& finger, float heldSeconds);
    void ContinuePinch();
    void EndPinch();
    void Wheel(Vec2 position, float notches);

    PointerRouter router;
    /// In the order in which they went down.
    std::vector<Finger> fingers;
    std::optional<Pinch> pinch;
    double lastWheelAt = 0;
    Vec2 lastPosition{0};
    Vec2 lastTapPosition{0};
    double lastTapAt = 0;
    int tapsInARow = 0;
};

}  // namespace engine
