/*
 * Turns SDL events into those of a touch screen, where the left mouse button and each touch act as
 * numbered fingers. Read queues the results until Take empties the queue. A contact keeps its
 * finger number from press to lift; without one, a touch's moves and lift are dropped, while the
 * mouse hovers. Read notes the window's size first, because every position is converted with it.
 */
#include "platform/desktop/input_reader.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/window.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

Point PositionOf(const auto& mouseEvent) {
    return {static_cast<float>(mouseEvent.x), static_cast<float>(mouseEvent.y)};
}

}  // namespace

void InputReader::Read(const SDL_Event& event, SDL_Point windowSize) {
    window = windowSize;
    switch (event.type) {
        case SDL_MOUSEMOTION: pointer = PositionOf(event.motion); return Move(MOUSE, pointer);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReadButton(event.button);
        case SDL_MOUSEWHEEL:
            // A wheel event is placed where the pointer was last seen. Purely sideways scrolling
            // has a preciseY of 0 and adds nothing.
            if (event.wheel.preciseY != 0) Add(Kind::Wheel, 0, pointer).notches = event.wheel.preciseY;
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReadTouch(event.tfinger);
        case SDL_KEYDOWN: return ReadKey(event.key);
        case SDL_TEXTINPUT: return events.push_back({.kind = Kind::Text, .text = event.text.text});
        case SDL_WINDOWEVENT: return ReadWindow(event.window);
        case SDL_APP_LOWMEMORY: return events.push_back({Kind::LowMemory});
        // Pausing first puts Pause ahead of Quit in the queue, unless the game was paused already.
        case SDL_QUIT: SetPaused(true); return events.push_back({Kind::Quit});
        default: return;
    }
}

std::vector<InputEvent> InputReader::Take() {
    return std::exchange(events, {});
}

void InputReader::ReadButton(const SDL_MouseButtonEvent& button) {
    pointer = PositionOf(button);
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.type == SDL_MOUSEBUTTONDOWN) return Press(MOUSE, pointer);
    Lift(MOUSE, pointer);
}

void InputReader::ReadTouch(const SDL_TouchFingerEvent& touch) {
    const Contact contact{touch.touchId, touch.fingerId};
    // SDL reports touches as fractions of the window, so an x of 0.5 in a window 800 wide becomes
    // 400.
    const Point position{touch.x * window.x, touch.y * window.y};
    if (touch.type == SDL_FINGERDOWN) return Press(contact, position);
    if (touch.type == SDL_FINGERUP) return Lift(contact, position);
    Move(contact, position);
}

void InputReader::ReadKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Stands before the check for repeats, so that holding the key goes on deleting, while Back
    // and Enter come once for each press.
    if (code == SDLK_BACKSPACE) events.push_back({Kind::Backspace});
    if (key.repeat) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) events.push_back({Kind::Back});
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) events.push_back({Kind::Enter});
}

void InputReader::ReadWindow(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
    if (change.event == SDL_WINDOWEVENT_RESTORED || change.event == SDL_WINDOWEVENT_MAXIMIZED ||
        change.event == SDL_WINDOWEVENT_SHOWN) {
        SetPaused(false);
    }
}

void InputReader::SetPaused(bool pause) {
    if (std::exchange(paused, pause) != pause) events.push_back({pause ? Kind::Pause : Kind::Resume});
}

void InputReader::Press(Contact contact, Point position) {
    const Point at = OnScreen(position);
    // Tested before Add clamps the position, which would turn a press on a bar into one at the
    // picture's edge.
    const bool onABar = at.x < 0 || at.y < 0 || at.x >= screen.width || at.y >= screen.height;
    if (onABar || FingerOf(contact)) return;
    // The lowest free number is taken, and the list grows only when there is none. With fingers 0
    // and 1 down, lifting 0 frees it for the next press.
    if (!FingerOf(std::nullopt)) fingers.emplace_back();
    const int finger = *FingerOf(std::nullopt);
    fingers[finger] = contact;
    Add(Kind::FingerDown, finger, position);
}

void InputReader::Move(Contact contact, Point position) {
    const auto finger = FingerOf(contact);
    if (!finger && contact != MOUSE) return;
    // Only the newest event is ever replaced, so a press, lift or key between two moves keeps its
    // place in the order.
    const Kind kind = finger ? Kind::FingerMove : Kind::Hover;
    // A mouse reports many times a frame, and only where it got to matters.
    if (!events.empty() && events.back().kind == kind && events.back().finger == finger.value_or(0))
        events.pop_back();
    Add(kind, finger.value_or(0), position);
}

void InputReader::Lift(Contact contact, Point position) {
    const auto finger = FingerOf(contact);
    if (!finger) return;
    // Emptied and not erased, since erasing would renumber the fingers after it.
    fingers[*finger].reset();
    Add(Kind::FingerUp, *finger, position);
}

InputEvent& InputReader::Add(Kind kind, int finger, Point position) {
    const Point at = OnScreen(position);
    // A finger dragged onto a bar stays at the edge: on a screen 1000 wide, an x of 1010 becomes
    // 999.
    events.push_back({kind, finger, std::clamp(at.x, 0.f, screen.width - 1.f),
                      std::clamp(at.y, 0.f, screen.height - 1.f)});
    return events.back();
}

// Undoes the letterboxing. If the picture starts at 100 and is 800 wide for a screen of 1600, a
// position of 500 becomes (500 - 100) * 1600 / 800 = 800.
Point InputReader::OnScreen(Point position) const {
    const Area shown = Letterbox(screen, window.x, window.y);
    return {(position.x - shown.x) * screen.width / shown.width,
            (position.y - shown.y) * screen.height / shown.height};
}

// An empty contact equals an empty slot, so passing nullopt finds the lowest free number.
std::optional<int> InputReader::FingerOf(const std::optional<Contact>& contact) const {
    const auto found = std::find(fingers.begin(), fingers.end(), contact);
    if (found == fingers.end()) return std::nullopt;
    return static_cast<int>(found - fingers.begin());
}

}  // namespace platform
